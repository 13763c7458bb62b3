/*
 * Boots a classic level at a low frame rate and feeds key presses so short that no frame sees the
 * key held. A tap must still pause, resume or fire.
 */
#include <gtest/gtest.h>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/input/Input.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"

namespace game {
namespace {

// A slow machine at 20 frames a second: a 5 ms key tap starts and ends between two frames.
constexpr double kSlowFrame = 1.0 / 20.0;

TEST(ShortKeyTap, ATapBetweenTwoSlowFramesPausesResumesAndFiresOnce) {
    testsupport::SceneHarness harness;
    testing::BootShippedLevel(harness, GameMode::C, 1);
    harness.Frame(kSlowFrame);
    LevelManager* manager = InstanceOf<LevelManager>();
    ASSERT_NE(manager, nullptr);
    manager->CloseInstructions();
    // Twenty frames of 0.05 seconds give the closed instructions one second to go before the first
    // key.
    for (int frame = 0; frame < 20; ++frame) {
        engine::Input::BeginFrame();
        harness.Frame(kSlowFrame);
    }

    // Down and up are both fed between BeginFrame and the frame itself. The ten frames after it,
    // half a second, would show a tap that acted twice.
    const auto tap = [&](engine::Key key) {
        engine::Input::BeginFrame();
        engine::Input::FeedKey(key, true);
        engine::Input::FeedKey(key, false);
        harness.Frame(kSlowFrame);
        for (int frame = 0; frame < 10; ++frame) {
            engine::Input::BeginFrame();
            harness.Frame(kSlowFrame);
        }
    };
    tap(engine::Key::P);
    EXPECT_TRUE(manager->IsPaused);
    tap(engine::Key::Escape);
    EXPECT_FALSE(manager->IsPaused);

    const int bullets = LevelManager::BulletsCount.Get();
    tap(engine::Key::Space);
    // Exactly one bullet fewer: a lost tap would leave the count as it was, and a repeated one
    // would take more.
    EXPECT_EQ(LevelManager::BulletsCount.Get(), bullets - 1);
}

}  // namespace
}  // namespace game
