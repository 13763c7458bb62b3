// What a level counts for the daily tasks: starting one on the shooting range or a match, a bottle's neck and a
// paper target's centre ring.
#include <gtest/gtest.h>

#include <chrono>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/prefs/Preferences.h"
#include "game/core/DayLongBonus.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"
#include "game/shooting/GunMechanics.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {
namespace {

using T = DailyTaskType;

TEST(LevelDailyTasks, ALevelCountsItsStartAndThePlayersOwnBestShots) {
    struct Case {
        GameMode mode;
        int level;
        int shootingRange;
        int matches;
    };
    // Classic level 3 is on the shooting range; classic level 1 is not; match level 1 is a match.
    for (const Case c : {Case{GameMode::C, 3, 1, 0}, Case{GameMode::C, 1, 0, 0}, Case{GameMode::M, 1, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.level);
        testsupport::SceneHarness harness;
        // As the start-up leaves it: the task engine runs before any level does.
        PlatformDailyTasks& tasks = PlatformDailyTasks::Get();
        testing::BootShippedLevel(harness, c.mode, c.level);
        harness.Frame();
        ASSERT_NE(InstanceOf<LevelManager>(), nullptr);
        EXPECT_EQ(tasks.Progress(T::PlayLevelsShootingRange3), c.shootingRange);
        EXPECT_EQ(tasks.Progress(T::PlayLevelsMultiPlayer3), c.matches);
    }

    testsupport::SceneHarness harness;
    testing::BootShippedLevel(harness, GameMode::C, 1);
    PlatformDailyTasks& tasks = PlatformDailyTasks::Get();
    harness.Frame();
    LevelManager& level = *InstanceOf<LevelManager>();
    level.TargetIsHit("BottleNeck", false);
    level.TargetIsHit("BottleBody", false);
    level.tempScore = 10;
    level.TargetIsHit("TargetNeck", false);
    level.tempScore = 9;
    level.TargetIsHit("TargetBody", false);
    GunMechanics::isAiTurn = true;
    level.TargetIsHit("BottleNeck", false);
    GunMechanics::isAiTurn = false;
    EXPECT_EQ(tasks.Progress(T::BottleNecks5), 1) << "the rival's neck hits are not the player's";
    EXPECT_EQ(tasks.Progress(T::BullseyeCenter3), 1);
}

// Double ammunition from the calendar or the wheel lasts a day from the claim: levels started within it have twice
// the bullets, later ones not.
TEST(LevelDailyTasks, ADayOfDoubleAmmunitionDoublesTheBulletsOfLevelsStartedWithinIt) {
    struct Case {
        std::chrono::seconds after;
        int bullets;
    };
    // Classic level 1: five bottles and five extra bullets.
    for (const Case c :
         {Case{std::chrono::seconds{0}, 20}, Case{std::chrono::hours{23}, 20}, Case{std::chrono::hours{24}, 10}}) {
        SCOPED_TRACE(c.after.count());
        testsupport::SceneHarness harness;
        GrantForADay(engine::Preferences::Get(), DayLongBonus::DoubleAmmo);
        harness.Clock().Jump(c.after);
        testing::BootShippedLevel(harness, GameMode::C, 1);
        harness.Frame();
        EXPECT_EQ(LevelManager::BulletsCount, c.bullets);
    }
}

}  // namespace
}  // namespace game
