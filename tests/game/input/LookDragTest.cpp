/*
 * Feeds touches and mouse events to a fully built player and checks the yaw and pitch that come
 * out. A drag belongs to the finger that began it, is ignored if it began on a control, and ends
 * when the button is released. Yaw rises as the finger moves right, and pitch falls as it moves
 * up. The last test skips input and turns the view directly to check the reset.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/input/LookControl.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"

namespace game {
namespace {

using engine::Input;
using engine::TouchPhase;

class LookDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        player_ = BuildPlayer(nullptr);
        look_ = player_->lookControl;
        harness_.Frame();
    }
    // One frame with the given touches fed in first.
    template <class Feed>
    void Frame(const Feed& feed) {
        // The order matters: the feed has to fall between the start of the input frame and the
        // harness frame that lets the game read it.
        Input::BeginFrame();
        feed();
        harness_.Frame();
    }
    testsupport::SceneHarness harness_;
    PlayerController* player_ = nullptr;
    LookControl* look_ = nullptr;
};

TEST_F(LookDragTest, TheDragFollowsItsOwnFingerWhileAnotherComesAndGoes) {
    const float yaw0 = look_->Yaw();
    Frame([] { Input::FeedTouch(5, TouchPhase::Began, {700, 800}); });
    Frame([] { Input::FeedTouch(5, TouchPhase::Moved, {750, 800}); });
    const float afterDrag = look_->Yaw();
    // The finger moved 50 to the right, from 700 to 750, and each unit is worth XSensitivity.
    EXPECT_NEAR(afterDrag - yaw0, 50 * look_->XSensitivity, 1e-3);

    // A second finger lands before the look finger in the touch list, moves, and lifts again.
    Frame([] { Input::FeedTouch(2, TouchPhase::Began, {1200, 850}); });
    Frame([] { Input::FeedTouch(2, TouchPhase::Moved, {1250, 930}); });
    Frame([] { Input::FeedTouch(2, TouchPhase::Ended, {1250, 930}); });
    Frame([] {});
    EXPECT_NEAR(look_->Yaw(), afterDrag, 1e-4);
    EXPECT_NEAR(look_->Pitch(), look_->DefaultPitch(), 1e-4);

    // Measured from this finger's own last place, (750, 800), the move is -10 across and 20 up.
    // Had the drag jumped to the second finger at (1250, 930), the yaw would change by 510 units
    // instead.
    Frame([] { Input::FeedTouch(5, TouchPhase::Moved, {740, 820}); });
    EXPECT_NEAR(look_->Yaw(), afterDrag - 10 * look_->XSensitivity, 1e-3);
    EXPECT_NEAR(look_->Pitch(), look_->DefaultPitch() - 20 * look_->YSensitivity, 1e-3);
}

TEST_F(LookDragTest, ADragThatStartsOnAControlLeavesTheViewAlone) {
    // The left fire button sits near the lower-left corner.
    Frame([] { Input::FeedTouch(4, TouchPhase::Began, {220, 300}); });
    Frame([] { Input::FeedTouch(4, TouchPhase::Moved, {520, 500}); });
    // The finger went 300 right and 200 up, far enough to turn the view clearly had the drag been
    // accepted.
    EXPECT_FLOAT_EQ(look_->Yaw(), look_->DefaultYaw());
    EXPECT_FLOAT_EQ(look_->Pitch(), look_->DefaultPitch());
}

TEST_F(LookDragTest, TheMouseDragsAsFingerZeroAndPitchStaysInItsLimits) {
    Frame([] { Input::FeedMouseButton(0, true, {400, 100}); });
    // 39 moves of 100 upwards push the pitch down until it rests on its lower limit.
    for (int y = 200; y <= 4000; y += 100) {
        Frame([y] { Input::FeedMouseMove({400.0f, static_cast<float>(y)}); });
    }
    EXPECT_FLOAT_EQ(look_->Pitch(), look_->MinimumPitch);
    Frame([] { Input::FeedMouseButton(0, false, {400, 4000}); });
    // With the button released, a move of the mouse no longer turns the view, so the pitch stays
    // at the limit.
    Frame([] { Input::FeedMouseMove({1200, 850}); });
    EXPECT_FLOAT_EQ(look_->Pitch(), look_->MinimumPitch);
}

TEST_F(LookDragTest, TheViewResetDriftsBackTowardsTheStandTheLevelGaveWithoutOvershooting) {
    // The level turns the player to its stand after the player was built.
    player_->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    look_->AddLook({200, -100});
    // The default yaw follows the turn made just above, so it cannot be a value fixed when the
    // player was built.
    EXPECT_NEAR(look_->DefaultYaw(), 30.0f, 1e-3);
    const float yawOff = look_->Yaw() - look_->DefaultYaw();
    // The calls run back to back without a frame between them. After 100 some of the offset must
    // remain, with its sign unchanged, but less than 70 percent of it.
    for (int i = 0; i < 100; ++i) {
        player_->ResetPlayerView();
    }
    const float left = look_->Yaw() - look_->DefaultYaw();
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, yawOff * 0.7f);
}

}  // namespace
}  // namespace game
