/*
 * Drives a button with simulated pointer and key input and checks what it reports: clicks through
 * its onClick event, its selection state, and the tint on its image. The fixture builds two boxes
 * and subscribes a counter to the first, so a test moves the pointer and then reads the count. The
 * last test sends Escape through the event system instead of the pointer.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::Vector2;

class ClickCounter : public engine::Component {
public:
    void Count() { ++clicks; }
    int clicks = 0;
};

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        // Play spans x 100 to 300 and y 100 to 200, so it holds the point inside; outside falls on
        // Other, which is another graphic and not empty space.
        image = scene.Box("Play", {100, 100}, {200, 100});
        button = image->Owner().AddComponent<engine::Button>();
        other = scene.Box("Other", {600, 100}, {200, 100});
        counter = scene.root->AddComponent<ClickCounter>();
        button->onClick.Add(counter, &ClickCounter::Count);
        scene.Idle();
    }

    uitest::UiScene scene;
    engine::Image* image;
    engine::Button* button;
    engine::Image* other;
    ClickCounter* counter;
    const Vector2 inside{150, 150};
    const Vector2 outside{700, 150};
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOverIt) {
    scene.Press(inside);
    EXPECT_EQ(counter->clicks, 0);
    scene.Release(inside);
    EXPECT_EQ(counter->clicks, 1);
}

// Both halves of a click are tried apart, press first and then release. They share one counter, so
// either of them clicking would fail the final check.
TEST_F(ButtonTest, DoesNotClickWhenThePressOrTheReleaseIsElsewhere) {
    scene.Press(inside);
    scene.MoveTo(outside);
    scene.Release(outside);
    scene.Press(outside);
    scene.MoveTo(inside);
    scene.Release(inside);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(ButtonTest, DoesNotClickWhileNotInteractableHereOrInAGroupAbove) {
    button->SetInteractable(false);
    scene.Click(inside);
    // Pressing from code is refused as well and says so by returning false.
    EXPECT_FALSE(button->Press());
    // The button's own flag goes back on first, so that the group on the root is the sole reason
    // the next click is ignored.
    button->SetInteractable(true);
    scene.root->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    scene.Click(inside);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Disabled);
}

TEST_F(ButtonTest, TintsItsGraphicForHoverAndPressWithoutLosingItsColour) {
    const engine::Color blue = engine::Color::FromBytes(0, 0, 255);
    image->SetColor(blue);
    scene.MoveTo(inside);
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Highlighted);
    scene.Press(inside);
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    scene.Release(inside);
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Highlighted);
    // The tint lives beside the colour, so hovering and pressing leave the blue set above
    // untouched.
    EXPECT_EQ(image->GetColor(), blue);
}

TEST_F(ButtonTest, EscapeRaisesBackPressed) {
    struct Listener : engine::Component {
        void Back() { ++count; }
        int count = 0;
    };
    auto* listener = scene.root->AddComponent<Listener>();
    engine::EventSystem::Current()->BackPressed.Add(listener, &Listener::Back);
    // The input frame has to be opened before the key is fed, and the scene frame then delivers it
    // to the event system.
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Escape, true);
    scene.harness.Frame();
    EXPECT_EQ(listener->count, 1);
}

}  // namespace
