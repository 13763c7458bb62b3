/*
 * Drives a horizontal card strip through its two buttons and checks the glide, the limits and
 * which button stays usable. A click moves targetOffset by one step, and the strip's anchored x
 * then glides to it over the following frames. Moving right makes x more negative, from 0 down to
 * minX.
 */
#include "game/effects/ScrollViaButtons.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

// A strip of five 100-wide cards behind a window two cards wide.
class ScrollViaButtonsTest : public ::testing::Test {
protected:
    // The scroller's fields are filled in before the second frame, so its first update already
    // sees the strip, the buttons and the step size.
    ScrollViaButtonsTest() {
        harness.Frame();
        GameObject* window = GameObject::Create("window");
        GameObject* strip = GameObject::Create("strip", window);
        rect = &engine::RectTransform::Of(*strip);
        rect->SetSizeDelta({500.0f, 100.0f});
        left = GameObject::Create("left", window)->AddComponent<engine::Button>();
        right = GameObject::Create("right", window)->AddComponent<engine::Button>();
        scroller = window->AddComponent<game::ScrollViaButtons>();
        scroller->rect = rect;
        scroller->btnLeft = left;
        scroller->btnRight = right;
        scroller->offset = 100.0f;
        scroller->visibleSteps = 2;
        harness.Frame();
    }

    float X() const { return rect->AnchoredPosition().x; }

    testsupport::SceneHarness harness;
    engine::RectTransform* rect = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    game::ScrollViaButtons* scroller = nullptr;
};

TEST_F(ScrollViaButtonsTest, GlidesAStepAtATimeAndStopsAtTheRightEnd) {
    EXPECT_FALSE(left->IsInteractable()) << "at the start there is nothing further left";
    EXPECT_TRUE(right->IsInteractable());
    right->onClick.Raise();
    harness.RunFor(0.1);
    EXPECT_LT(X(), 0.0f);
    EXPECT_GT(X(), -100.0f) << "it glides rather than jumps";
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(X(), -100.0f);

    // Five clicks arrive with no frame between them. From -100 they would lead to -600, but the
    // strip is 500 wide and shows two 100-wide cards, so the target stops at -(500 - 200) = -300.
    for (int i = 0; i < 5; ++i) {
        right->onClick.Raise();
    }
    harness.RunFor(1.2);
    EXPECT_FLOAT_EQ(scroller->minX, -300.0f) << "the last two cards fill the window";
    EXPECT_FLOAT_EQ(scroller->targetOffset, scroller->minX);
    EXPECT_FLOAT_EQ(X(), -300.0f);
    EXPECT_FALSE(right->IsInteractable());
    EXPECT_TRUE(left->IsInteractable());

    // Called directly, past the disabled right button, to show that the limit is kept by the move
    // itself and not only by the button's state.
    scroller->ScrollRectMove(1);
    harness.RunFor(1.2);
    EXPECT_FLOAT_EQ(scroller->targetOffset, -300.0f) << "no further right than the end";
    EXPECT_FLOAT_EQ(X(), -300.0f);
}

// Builds its own scene without the fixture, because offset has to stay at its default and no
// buttons are assigned. GoogleTest does not let TEST and TEST_F share a suite name, hence the
// slightly different one.
TEST(ScrollViaButtons, AStepOfNothingLeavesTheStripWhereItIs) {
    testsupport::SceneHarness fresh;
    fresh.Frame();
    GameObject* window = GameObject::Create("window");
    GameObject* strip = GameObject::Create("strip", window);
    auto* stuck = window->AddComponent<game::ScrollViaButtons>();
    stuck->rect = &engine::RectTransform::Of(*strip);
    fresh.Frame();
    stuck->ScrollRectMove(1);
    stuck->ScrollRectMove(-1);
    fresh.RunFor(1.2);
    EXPECT_FLOAT_EQ(stuck->rect->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(stuck->targetOffset, 0.0f);
}

}  // namespace
