/*
 * Drags and wheels a tall list inside a smaller viewport and checks where its top edge ends up.
 * The list can travel 1200 - 400 = 800 units, so its top lies between 500, the start, and 1300,
 * the end. The normalized position runs the other way, from 1 at the start to 0 at the end. Later
 * tests turn the list into a sideways row and put a button in it.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::MovementType;
using engine::ScrollRect;

class ItemClickCounter : public engine::Component {
public:
    void Count() { ++clicks; }
    int clicks = 0;
};

// A 400×400 viewport at (100, 100) over a 1200-unit-tall list whose top
// starts level with the viewport's top.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        engine::Image* view = scene.Box("View", {100, 100}, {400, 400});
        scroll = view->Owner().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // A flick would keep the list moving after the pointer is lifted;
        // these cases look at where the pointer left it.
        scroll->SetInertia(false);
        content = scene.Box("Content", {0, 0}, {0, 0}, &view->Owner());
        engine::RectTransform& rect = content->GetRectTransform();
        // Anchored along the viewport's top edge with the pivot there too, so the list hangs down
        // from 500 and takes the viewport's width.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 1200});
        scroll->SetContent(&rect);
        scene.Idle();
    }

    // In canvas units with y upwards, so this grows as the list is scrolled towards its end.
    float ContentTop() const { return content->GetRectTransform().CanvasRect().YMax(); }

    uitest::UiScene scene;
    ScrollRect* scroll;
    engine::Image* content;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerOnItsAxisOnly) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetMovementType(MovementType::Clamped);
    // Up 300 and sideways 50. The top goes from 500 to 800 and the position to 1 - 300 / 800 =
    // 0.625, while the sideways part is dropped because horizontal scrolling is off.
    scene.Drag({300, 200}, {350, 500});
    EXPECT_NEAR(ContentTop(), 800.0f, 0.01f);
    EXPECT_NEAR(content->GetRectTransform().CanvasRect().x, 100.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.625f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll->SetMovementType(MovementType::Clamped);
    // One drag of 900 already exceeds the 800 of travel; the second pushes against the end.
    scene.Drag({300, 150}, {300, 1050});
    scene.Drag({300, 150}, {300, 1050});
    EXPECT_NEAR(ContentTop(), 1300.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    // Three drags of 300 make 900, again more than the way back.
    scene.Drag({300, 450}, {300, 150});
    scene.Drag({300, 450}, {300, 150});
    scene.Drag({300, 450}, {300, 150});
    EXPECT_NEAR(ContentTop(), 500.0f, 0.01f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
    scroll->SetMovementType(MovementType::Elastic);
    scene.Press({300, 450});
    // Pulls down 250 from the start in steps.
    for (float y : {400.0f, 300.0f, 200.0f}) {
        scene.MoveTo({300, y});
    }
    const float pulled = ContentTop();
    EXPECT_LT(pulled, 500.0f);
    // Following the pointer fully would put the top at 500 - 250 = 250, so staying above that
    // shows the list resisting.
    EXPECT_GT(pulled, 250.0f);
    scene.Release({300, 200});
    // The spring needs frames after the release to bring the list back.
    scene.harness.RunFor(1.0);
    EXPECT_NEAR(ContentTop(), 500.0f, 0.5f);
}

// The wheel over the viewport moves the list a notch at a time and never past its ends; elsewhere it does nothing.
TEST_F(ScrollRectTest, TheWheelOverTheViewportScrollsWithinTheEnds) {
    scroll->SetMovementType(MovementType::Clamped);
    scene.Wheel({300, 300}, {0, 1});
    EXPECT_NEAR(ContentTop(), 500.0f, 0.01f) << "already at the top";
    scene.Wheel({300, 300}, {0, -2});
    const float down = ContentTop();
    EXPECT_GT(down, 500.0f);
    scene.Wheel({700, 300}, {0, -2});
    EXPECT_NEAR(ContentTop(), down, 0.01f) << "the pointer is outside the viewport";
    // More notches than the list needs, to show that it stops exactly at the end.
    for (int i = 0; i < 20; ++i) {
        scene.Wheel({300, 300}, {0, -1});
    }
    EXPECT_NEAR(ContentTop(), 1300.0f, 0.01f);
}

// A row that only scrolls sideways takes the plain wheel too.
TEST_F(ScrollRectTest, ASidewaysRowTakesTheWheel) {
    engine::RectTransform& rect = content->GetRectTransform();
    // Anchored to the viewport's left edge and 1200 wide, so the row overflows to the right
    // instead of downwards.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({1200, 0});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(MovementType::Clamped);
    scene.Idle();
    const float left = rect.CanvasRect().x;
    scene.Wheel({300, 300}, {0, -1});
    EXPECT_NEAR(rect.CanvasRect().x, left, 0.01f) << "already at the left end";
    // The sign is opposite to the vertical list, where negative notches move on from the start.
    scene.Wheel({300, 300}, {0, 1});
    EXPECT_LT(rect.CanvasRect().x, left) << "turning the wheel away moves on along the row";
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionScrollsThere) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentTop(), 1300.0f, 0.01f);
    // Halfway along the travel: 1300 - 0.5 × 800 = 900.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop(), 900.0f, 0.01f);
}

TEST_F(ScrollRectTest, AButtonInTheListDoesNotClickWhenTheListIsDragged) {
    engine::Image* item = scene.Box("Item", {10, -100}, {300, 80}, &content->Owner(), {0, 1});
    auto* button = item->Owner().AddComponent<engine::Button>();
    auto* counter = scene.root->AddComponent<ItemClickCounter>();
    button->onClick.Add(counter, &ItemClickCounter::Count);
    scene.Idle();
    // The item spans y 400 to 480 and moves up 40 with the list, so the pointer is still over it
    // at release. The missing click is thus due to the drag and not to letting go elsewhere.
    scene.Drag({200, 440}, {200, 480});
    EXPECT_EQ(counter->clicks, 0);
    // A plain click at the same place shows that the button still works after the drag.
    scene.Click({200, 480});
    EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
