/*
 * Checks how daily tasks gather progress, pay out and roll over when their cycle of a day ends.
 * Progress, claims and the cycle start live in the preferences, so a restart is played by
 * destroying the live object, moving the clock and letting a new one load the save. Tasks finished
 * but left unclaimed move to a separate kept prize, which has its own claim.
 */
#include "game/timed/PlatformDailyTasks.h"

#include <gtest/gtest.h>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using std::chrono::hours;
using std::chrono::seconds;
using T = DailyTaskType;

class DailyTasks : public ::testing::Test {
protected:
    DailyTasks() { testing::UseShippedTuning(); }
    PlatformDailyTasks& Live() {
        PlatformDailyTasks& tasks = PlatformDailyTasks::Get();
        harness.Frame();
        return tasks;
    }
    // The game closed for `away` and started again.
    PlatformDailyTasks& Restart(seconds away) {
        // Nothing is live on a first call. Otherwise the frame lets the destruction finish before
        // the clock moves, so only the new object sees the time away. References taken before a
        // restart must not be used after it.
        if (PlatformDailyTasks* live = PlatformDailyTasks::Instance->Get()) {
            engine::Destroy(&live->Owner());
            harness.Frame();
        }
        harness.Clock().Jump(away);
        return Live();
    }
    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
    engine::LogCapture log;
};

TEST_F(DailyTasks, ACycleLastsExactlyADayAndEndsWithOneStepOfTheBonusDay) {
    PlatformDailyTasks& tasks = Live();
    const auto start = tasks.lastDailyTaskTime;
    EXPECT_EQ(prefs().GetString(pk::pk_theLastTimePrefsKey), "2026:12:26:12:00:00");
    // The frame in Live may have moved the clock a fraction of a second past the start. Rounding
    // the remaining wait up to whole seconds puts the check at the full 86,400 s or less than a
    // second beyond it.
    harness.Clock().Jump(std::chrono::ceil<seconds>(start + hours{24} - harness.Clock().UtcNow()));
    tasks.CheckTimeDifference();
    EXPECT_EQ(tasks.lastDailyTaskTime, start) << "86,400 s keeps the cycle";
    EXPECT_EQ(prefs().GetInt(pk::pk_bonusDay), 0);
    harness.Clock().Jump(seconds{1});
    tasks.CheckTimeDifference();
    EXPECT_EQ(tasks.lastDailyTaskTime, start + hours{24} + seconds{1}) << "the new cycle starts at the check";
    EXPECT_EQ(prefs().GetInt(pk::pk_bonusDay), 1);

    // The bonus day stands at 1 here and wraps from 6 to 0. Five days away would take it to 6 if
    // each day counted, but one restart moves it only to 2.
    for (const int expected : {2, 3, 4, 5, 6, 0, 1}) {
        Restart(hours{5 * 24});
        EXPECT_EQ(prefs().GetInt(pk::pk_bonusDay), expected) << "days away step the bonus day once";
    }
}

TEST_F(DailyTasks, CompletedTasksAreClaimedOnceAndKeptOverANightWhenLeft) {
    PlatformDailyTasks& tasks = Live();
    AddCoins(prefs(), 100);
    tasks.UpdateTaskKeys(T::CoinsSpend5000, 7000);
    EXPECT_EQ(tasks.Progress(T::CoinsSpend5000), 5000) << "over-credit is clamped to the goal";
    // The second argument chooses the prize: false claims today's, true the one kept from an
    // earlier cycle.
    EXPECT_TRUE(tasks.Claim(T::CoinsSpend5000, false));
    EXPECT_TRUE(IsGunOwned(prefs(), GunNames::ScarL));
    EXPECT_FALSE(tasks.Claim(T::CoinsSpend5000, false)) << "claimed once";
    tasks.UpdateTaskKeys(T::CoinsSpend5000, 5000);
    EXPECT_EQ(tasks.Progress(T::CoinsSpend5000), 0) << "a claimed task takes no more progress today";

    // Three credits of 1 finish this task, while the two credits below leave BottleNecks5 short of
    // its goal.
    for (int i = 0; i < 3; ++i) {
        tasks.UpdateTaskKeys(T::SpinWheelOfFortune3, 1);
    }
    tasks.UpdateTaskKeys(T::BottleNecks5, 2);
    PlatformDailyTasks& later = Restart(hours{30});
    EXPECT_EQ(later.Preserved(T::SpinWheelOfFortune3), 1) << "left unclaimed, it is kept";
    EXPECT_EQ(later.Progress(T::SpinWheelOfFortune3), 0);
    EXPECT_EQ(later.Progress(T::BottleNecks5), 0);
    EXPECT_EQ(later.Preserved(T::BottleNecks5), 0) << "an unfinished task is not kept";
    EXPECT_TRUE(later.CanClaim(T::CoinsSpend5000, false) == false &&
                later.LifeCycle(T::CoinsSpend5000) == DailyTaskLifeCycle::Online);

    later.UpdateTaskKeys(T::SpinWheelOfFortune3, 3);
    EXPECT_TRUE(later.Claim(T::SpinWheelOfFortune3, false));
    EXPECT_FALSE(later.CanClaim(T::SpinWheelOfFortune3, true)) << "today's claim holds the kept one till tomorrow";
    EXPECT_EQ(Coins(prefs()), 100 + 150);
    // 25 hours end the cycle and with it the hold from the claim above. The kept prize pays
    // another 150, so the coins go from 250 to 400.
    EXPECT_TRUE(Restart(hours{25}).Claim(T::SpinWheelOfFortune3, true));
    EXPECT_EQ(Coins(prefs()), 100 + 300);
}

TEST_F(DailyTasks, TheFirstCreditOfANewCycleCountsAndOtherTasksKeepTheirs) {
    PlatformDailyTasks& tasks = Live();
    // The cycle runs out without a check in between, so UpdateTaskKeys has to roll it over itself,
    // and before it credits. The other order would wipe the new 1. The second credit must then not
    // roll it over again.
    harness.Clock().Jump(hours{24} + seconds{1});
    tasks.UpdateTaskKeys(T::PlayLevelsMultiPlayer3, 1);
    EXPECT_EQ(tasks.Progress(T::PlayLevelsMultiPlayer3), 1);
    tasks.UpdateTaskKeys(T::BottleNecks5, 1);
    EXPECT_EQ(tasks.Progress(T::PlayLevelsMultiPlayer3), 1);
    EXPECT_EQ(tasks.Progress(T::BottleNecks5), 1);
}

TEST_F(DailyTasks, ADamagedOrFutureCycleStartNeverLocksTheTasks) {
    // Neither opens today's claims again: damaging the save is no way to a second reward.
    for (const char* start : {"garbage", "2026:12:30:00:00:00"}) {
        SCOPED_TRACE(start);
        prefs().DeleteAll();
        prefs().SetString(pk::pk_theLastTimePrefsKey, "2026:12:26:11:00:00");
        PlatformDailyTasks& tasks = Restart(seconds{0});
        tasks.UpdateTaskKeys(T::PlayLevelsShootingRange3, 3);
        ASSERT_TRUE(tasks.Claim(T::PlayLevelsShootingRange3, false));
        prefs().SetString(pk::pk_theLastTimePrefsKey, start);
        PlatformDailyTasks& again = Restart(hours{1});
        EXPECT_EQ(again.LifeCycle(T::PlayLevelsShootingRange3), DailyTaskLifeCycle::Claimed);
        EXPECT_LE(again.TimeToGo(), hours{24});
        // In the second round this reaches only 28 December, still ahead of the stored 30
        // December. The new cycle therefore cannot come from waiting for the stored date to pass.
        Restart(hours{24} + seconds{1});
        EXPECT_EQ(PlatformDailyTasks::Instance->Get()->LifeCycle(T::PlayLevelsShootingRange3),
                  DailyTaskLifeCycle::Online)
            << "a day on, a new cycle opens the task again";
    }
    EXPECT_TRUE(log.Contains("The daily tasks' cycle start \"garbage\" cannot be read"));
}

}  // namespace
}  // namespace game
