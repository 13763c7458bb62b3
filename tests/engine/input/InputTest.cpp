/*
 * Checks how raw mouse, key, text and touch events turn into the state a game reads each frame.
 * BeginFrame opens a frame and clears the previous one's edges, the Feed calls then record events,
 * and the getters are read before the next BeginFrame. Most tests follow that cycle over several
 * frames, because the hard cases are about timing: a press and release within one frame must still
 * be seen.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessStatics.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

// Input state is static and outlives a test, so it is reset before and after each one to keep held
// keys or fingers from leaking into the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, MouseActsAsFingerZeroWhileTheLeftButtonIsHeld) {
    struct Step {
        const char* what;
        bool press;
        bool release;
        Vector2 moveTo;
        // With a count of 0 the phase and delta of the row are not compared, so their values in
        // the last row carry no meaning.
        int touches;
        TouchPhase phase;
        Vector2 delta;
    };
    // Each row is one frame: its events, then what the game reads.
    const Step steps[] = {
        {"press", true, false, {10, 20}, 1, TouchPhase::Began, {0, 0}},
        {"hold still", false, false, {10, 20}, 1, TouchPhase::Stationary, {0, 0}},
        {"drag", false, false, {15, 18}, 1, TouchPhase::Moved, {5, -2}},
        {"hold still again", false, false, {15, 18}, 1, TouchPhase::Stationary, {0, 0}},
        {"release", false, true, {16, 18}, 1, TouchPhase::Ended, {1, 0}},
        {"after release", false, false, {30, 30}, 0, TouchPhase::Canceled, {0, 0}},
    };
    for (const Step& step : steps) {
        Input::BeginFrame();
        if (step.press) {
            Input::FeedMouseButton(0, true, step.moveTo);
        } else if (step.release) {
            Input::FeedMouseButton(0, false, step.moveTo);
        } else {
            // Sent on still frames too; a move to the same place must read as Stationary, not
            // Moved.
            Input::FeedMouseMove(step.moveTo);
        }
        // The finger is still counted in the frame of its release, as Ended, and is gone one frame
        // later. The release also moves it from (15, 18) to (16, 18), hence the delta of (1, 0).
        ASSERT_EQ(Input::TouchCount(), step.touches) << step.what;
        EXPECT_EQ(Input::MousePosition(), step.moveTo) << step.what;
        if (step.touches == 0) {
            continue;
        }
        const engine::Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0) << step.what;
        EXPECT_EQ(touch.phase, step.phase) << step.what;
        EXPECT_EQ(touch.position, step.moveTo) << step.what;
        EXPECT_EQ(touch.deltaPosition, step.delta) << step.what;
    }
}

TEST_F(InputTest, AClickWithinOneFrameStillBeginsAndThenEnds) {
    Input::BeginFrame();
    Input::FeedMouseButton(0, true, {5, 5});
    Input::FeedMouseButton(0, false, {5, 5});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Both button edges show in the same frame, whereas the touch can carry only one phase at a
    // time.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The end of the touch was held back one frame, so that the game sees Began first.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, OtherMouseButtonsAreNotTouches) {
    Input::BeginFrame();
    Input::FeedMouseButton(1, true, {3, 4});
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(7)) << "a button the game does not know reads as up";
}

TEST_F(InputTest, KeysReportEdgesForOneFrameAndIgnoreRepeats) {
    Input::BeginFrame();
    Input::FeedKey(Key::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // Escape and Back are separate keys at this level; pressing one does not report the other.
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));

    Input::BeginFrame();
    Input::FeedKey(Key::Escape, true);  // the platform's auto-repeat
    // The key is already down, so a second down event makes no new edge.
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));

    Input::BeginFrame();
    Input::FeedKey(Key::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, ATapShorterThanAFrameReadsAsPressedAndHeldForTheNextFrame) {
    // Down and up both arrive before the game reads the frame.
    Input::BeginFrame();
    Input::FeedKey(Key::Space, true);
    Input::FeedKey(Key::Space, false);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // The key is up by now but reads as held until the next BeginFrame, which then delivers the
    // release edge.
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));

    // Down, up and down again inside one frame is one press that stays held.
    Input::FeedKey(Key::P, true);
    Input::FeedKey(Key::P, false);
    // This second press cancels the release still waiting from the line above; otherwise the next
    // frame would report the key as up.
    Input::FeedKey(Key::P, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(Key::P));
    EXPECT_FALSE(Input::GetKeyUp(Key::P));
}

TEST_F(InputTest, TypedTextCollectsOneFrame) {
    Input::BeginFrame();
    Input::FeedText("a");
    // These two bytes are one accented letter in UTF-8, so text is joined byte for byte and not
    // counted in characters.
    Input::FeedText("\xC3\xA9");
    EXPECT_EQ(Input::TypedText(), "a\xC3\xA9");
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, TwoFingersKeepTheirOwnIdsPhasesAndDeltas) {
    Input::BeginFrame();
    Input::FeedTouch(3, TouchPhase::Began, {100, 100});
    Input::FeedTouch(7, TouchPhase::Began, {500, 300});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // The index follows the order of arrival, while the finger id is whatever was fed, so the two
    // must not be mixed up.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::BeginFrame();
    Input::FeedTouch(7, TouchPhase::Moved, {510, 290});
    Input::FeedTouch(7, TouchPhase::Moved, {520, 295});
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 3 sent no event this frame and falls back to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The delta spans the whole frame: from (500, 300) to (520, 295) is (20, -5), not just the
    // last step of (10, 5).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, -5));

    Input::BeginFrame();
    Input::FeedTouch(3, TouchPhase::Ended, {100, 100});
    Input::FeedTouch(7, TouchPhase::Canceled, {520, 295});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Asking past the end gives a touch with finger id -1, so callers can test for that.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputTest, RealTouchesHideTheMouseFinger) {
    Input::BeginFrame();
    Input::FeedMouseButton(0, true, {1, 1});
    Input::FeedTouch(2, TouchPhase::Began, {50, 60});
    // The held mouse button would count as a finger by itself; with a real touch present only that
    // touch is listed.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, AFreshProcessHoldsNoKeysOrFingers) {
    Input::BeginFrame();
    Input::FeedKey(Key::Space, true);
    Input::FeedTouch(1, TouchPhase::Began, {1, 1});
    // Clears the keys and touches without a call to Input::Reset, so this state has to be
    // registered with the process statics.
    engine::ProcessStatics::ResetAll();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
