#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorBase.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

TEST(AutoplayBotTest, TurnsTowardsABottleOffToTheSideAndShootsItSparingTheHostageInFront) {
    testsupport::SceneHarness harness;
    engine::GameObject* level = engine::GameObject::Create("Level");
    PlayerController* player = BuildPlayer(level);
    TargetPlan bottle;
    bottle.kind = TargetKind::Bottle;
    // Up and to the right of where the player looks, well off the crosshair.
    bottle.position = {3.0f, 1.2f, 6.0f};
    TargetBehaviorBase* target = BuildTarget(bottle, level)->GetComponentInChildren<TargetBehaviorBase>();
    ASSERT_NE(target, nullptr);
    // A hostage right on the crosshair at the start.
    TargetPlan hostagePlan;
    hostagePlan.kind = TargetKind::Hostage;
    hostagePlan.position = {0.0f, 0.9f, 5.0f};
    TargetBehaviorBase* hostage = BuildTarget(hostagePlan, level)->GetComponentInChildren<TargetBehaviorBase>();
    ASSERT_NE(hostage, nullptr);
    const float hostageHealth = hostage->Health;
    LevelManager::BulletsCount = 5;
    // The level is in play, as after its PLAY button.
    LevelControl::TimerStart = true;
    AutoplayBot* bot = AutoplayBot::Launch(GameMode::C, 1, 1, AutoplayBot::Route::Direct);
    harness.Frame();

    // A bottle that breaks is cleared away at the end of that frame, so it is
    // watched through a reference that reads empty once it is gone.
    const engine::Ref<TargetBehaviorBase> bottleLeft(target);
    ASSERT_TRUE(harness.RunUntil(
        [&] {
            bot->AimAndFire();
            return !bottleLeft;
        },
        5.0));
    EXPECT_GT(player->lookControl->Yaw(), 15.0f);
    EXPECT_FLOAT_EQ(hostage->Health, hostageHealth);
}

}  // namespace
}  // namespace game
