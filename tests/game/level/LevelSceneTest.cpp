/*
 * Boots two shipped levels on their maps and checks that their data, HUD and moving parts work
 * together. The classic test goes from the instruction panel through a pause by keyboard to a
 * three-star win, and plays each shot as a fixed series of calls: damage, HUD, reset of the shot's
 * sum, bullet. The floating test fires nothing and only measures how far bottles travel on screen.
 * Both need frames between steps for the level to react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {
namespace {

TEST(LevelScene, TheFirstClassicLevelIsPlacedOnItsMapAndWonWithThreeStarsByBreakingEveryBottle) {
    testsupport::SceneHarness harness;
    // Capturing starts before the boot, so it is in place well before the win, whose star count is
    // checked through the log.
    engine::LogCapture log;
    testing::BootShippedLevel(harness, GameMode::C, 1);
    harness.Frame();

    LevelManager* manager = InstanceOf<LevelManager>();
    LevelControl* control = InstanceOf<LevelControl>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(LevelControl::listAllTargetsCount, 5);
    EXPECT_EQ(LevelManager::BulletsCount, 10);
    EXPECT_EQ(manager->AmmoLeft_Text->GetText(), "10");
    EXPECT_EQ(manager->TargetsLeft_Text->GetText(), "5");
    EXPECT_EQ(manager->LevelText->GetText(), "LEVEL 1");
    EXPECT_TRUE(manager->ModeInstructions->ActiveSelf());

    manager->CloseInstructions();
    harness.Frame();
    EXPECT_FALSE(manager->ModeInstructions->ActiveSelf());

    // P pauses, the back key resumes.
    const auto press = [&](engine::Key key) {
        // Press and release each get an input frame and a game frame of their own; without the
        // release a key would still be down at its next press.
        engine::Input::BeginFrame();
        engine::Input::FeedKey(key, true);
        harness.Frame();
        engine::Input::BeginFrame();
        engine::Input::FeedKey(key, false);
        harness.Frame();
    };
    press(engine::Key::P);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_TRUE(manager->PausePanel->ActiveSelf());
    EXPECT_FALSE(LevelControl::TimerStart);
    press(engine::Key::Escape);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_FALSE(manager->PausePanel->ActiveSelf());
    EXPECT_TRUE(manager->GamePlay->ActiveSelf());
    // A copy of the list, so the loop does not depend on what the level does to its own list as
    // bottles break.
    const auto bottles = control->listAllBottles;
    ASSERT_EQ(bottles.size(), 5u);
    for (const auto& bottle : bottles) {
        ASSERT_TRUE(bottle);
        bottle->GetComponent<TargetBehaviorBase>()->TakeDamage(100.0f, "BottleNeck");
        // Shows the points gathered by this shot. The sum must be cleared right after, or the
        // second shot would show the points of both.
        manager->ShowGameNumericsInHUD(LevelManager::MultipleTargetHit);
        LevelManager::MultipleTargetHit = 0;
        manager->BulletsLeftDone();
        harness.Frame();
    }
    EXPECT_TRUE(log.Contains("Level 1 won with 3 stars"));
    EXPECT_EQ(manager->TargetsLeft_Text->GetText(), "0");
    // The complete panel follows once the map's pause after the last hit is over.
    EXPECT_TRUE(harness.RunUntil([&] { return manager->CompletePanel->ActiveSelf(); }, 3.0));
    EXPECT_FALSE(manager->GamePlay->ActiveSelf());
}

TEST(LevelScene, TheShippedFloatingLevelsBottlesMoveAcrossTheScreen) {
    testsupport::SceneHarness harness;
    testing::BootShippedLevel(harness, GameMode::F, 1);
    harness.Frame();
    LevelManager* manager = InstanceOf<LevelManager>();
    LevelControl* control = InstanceOf<LevelControl>();
    ASSERT_NE(control, nullptr);
    manager->CloseInstructions();
    harness.Frame();

    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Pixels on a 1280 x 720 window.
    const auto onScreen = [&](const engine::GameObject& bottle) {
        // Viewport coordinates are scaled to pixels: a shift of 0.01 is 12.8 pixels across but 7.2
        // pixels up. Depth is dropped, so movement straight towards the camera adds nothing by
        // itself.
        const engine::Vector3 point = camera->WorldToViewportPoint(bottle.GetTransform().Position());
        return engine::Vector3{point.x * 1280.0f, point.y * 720.0f, 0.0f};
    };
    // Positions are matched to bottles by index, so the list must keep its size and order during
    // the run; no shot is fired that could change it.
    std::vector<engine::Vector3> before;
    for (const auto& bottle : control->listAllBottles) {
        ASSERT_TRUE(bottle);
        before.push_back(onScreen(*bottle));
    }
    // The largest distance any bottle gets from where it was, frame by frame over two seconds.
    float farthest = 0.0f;
    // The condition never becomes true on purpose: it serves to sample every frame for the full
    // two seconds. Comparing just the end would miss a bottle that swings back to its start.
    harness.RunUntil(
        [&] {
            for (std::size_t i = 0; i < before.size(); ++i) {
                farthest =
                    std::max(farthest, engine::Vector3::Distance(onScreen(*control->listAllBottles[i]), before[i]));
            }
            return false;
        },
        2.0);
    // Ten pixels is under one percent of the 1280 pixel width, yet enough to rule out rounding.
    EXPECT_GT(farthest, 10.0f) << "no floating bottle moved on screen";
}

}  // namespace
}  // namespace game
