/*
 * Drives the reward calendar with a clock and a save that the tests control. The harness clock is
 * moved, the calendar is fetched and given a frame, and the result of a claim is read back from
 * the saved preferences. One test walks a long run of claims in order; the others write a save by
 * hand and then call CheckRewards so that the calendar takes it in.
 */
#include "game/timed/DailyRewards.h"

#include <gtest/gtest.h>

#include <string>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/DayLongBonus.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using std::chrono::hours;
using std::chrono::seconds;

class Calendar : public ::testing::Test {
protected:
    Calendar() {
        testing::UseShippedTuning();
        days = static_cast<int>(GameData::Current().timed.calendar.size());
    }
    DailyRewards& Live() {
        DailyRewards& calendar = DailyRewards::Get();
        harness.Frame();
        return calendar;
    }
    // The day a claim now pays, 0 when none can be claimed.
    int ClaimAfter(seconds wait) {
        harness.Clock().Jump(wait);
        DailyRewards& calendar = Live();
        // The save can still hold the day of an earlier claim, so the result of ClaimPrize decides
        // whether that number counts.
        return calendar.ClaimPrize() ? engine::Preferences::Get().GetInt(pk::pk_LastRewardMZK) : 0;
    }
    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
    engine::LogCapture log;
    int days = 0;
};

TEST_F(Calendar, OneDayOpensEveryTwentyFourHoursAndAMissedDayStartsTheRunAgain) {
    ASSERT_EQ(days, 7);
    EXPECT_EQ(ClaimAfter(seconds{0}), 1) << "day 1 is open at once on first use";
    EXPECT_EQ(ClaimAfter(hours{24} - seconds{1}), 0);
    EXPECT_EQ(ClaimAfter(seconds{1}), 2);
    EXPECT_EQ(ClaimAfter(hours{30}), 3) << "30 hours is still one whole day";
    EXPECT_EQ(ClaimAfter(hours{48}), 1) << "two days away lose the streak";
    for (int day = 2; day <= days; ++day) {
        EXPECT_EQ(ClaimAfter(hours{24}), day);
    }
    EXPECT_EQ(ClaimAfter(hours{24}), 1) << "after the last day the run starts again";
    // Going back 25 hours and then forward 25 lands on the very moment of the last claim, so a
    // full 24 hours more are needed before day 2 opens.
    EXPECT_EQ(ClaimAfter(hours{-25}), 0) << "setting the clock back opens nothing";
    EXPECT_EQ(ClaimAfter(hours{25}), 0) << "the claim still lies less than a day back";
    EXPECT_EQ(ClaimAfter(hours{24}), 2);
}

TEST_F(Calendar, AClaimPaysItsDayOnceWithItsGunAndItsBonusesForADay) {
    struct Case {
        int day;
        int coins;
        std::optional<GunNames> gun;
        bool doubleAmmo;
        bool doubleCoins;
    };
    const Case cases[] = {{1, 100, {}, false, false},
                          {2, 200, {}, true, false},
                          {4, 400, {}, false, true},
                          {5, 0, GunNames::Carbine, false, false},
                          {7, 1000, GunNames::Sniper, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        prefs().DeleteAll();
        if (c.day > 1) {
            // The harness clock starts at noon on 26 December, 25 hours after this claim. One
            // whole day has passed but not two, so the day after the saved one opens.
            prefs().SetInt(pk::pk_LastRewardMZK, c.day - 1);
            prefs().SetString(pk::pk_LastRewardTimeMZK, "2026-12-25T11:00:00.0000000Z");
        }
        // Coins already held show that the prize is added to them: day 2 has to end at 50 + 200 =
        // 250.
        AddCoins(prefs(), 50);
        DailyRewards& calendar = Live();
        // Get can hand back the calendar of the previous case, which has to look at the rewritten
        // save again.
        calendar.CheckRewards();
        ASSERT_EQ(calendar.availableReward, c.day);
        EXPECT_TRUE(calendar.ClaimPrize());
        EXPECT_FALSE(calendar.ClaimPrize()) << "one claim a day";
        EXPECT_EQ(Coins(prefs()), 50 + c.coins);
        // The && keeps an empty gun from being read; on days without one both sides are simply
        // false.
        EXPECT_EQ(c.gun.has_value() && IsGunOwned(prefs(), *c.gun), c.gun.has_value());
        EXPECT_EQ(IsActive(prefs(), DayLongBonus::DoubleAmmo), c.doubleAmmo);
        EXPECT_EQ(IsActive(prefs(), DayLongBonus::DoubleCoins), c.doubleCoins);
        EXPECT_EQ(calendar.GetTimeDifference(), hours{24});
        calendar.CheckRewards();
        EXPECT_EQ(IsActive(prefs(), DayLongBonus::DoubleAmmo), c.doubleAmmo) << "a refresh keeps the day's bonus";
    }
}

TEST_F(Calendar, ADamagedSaveStartsTheRunAtDayOne) {
    struct Case {
        const char* time;
        int lastDay;
    };
    // The first two cases break the time, one with a word and one with a month 13. The other two
    // have a readable time but a day outside 1 to 7.
    for (const Case c : {Case{"yesterday", 3}, Case{"2026-13-01T00:00:00Z", 2}, Case{"2026-12-24T12:00:00Z", 99},
                         Case{"2026-12-24T12:00:00Z", -4}}) {
        SCOPED_TRACE(c.time);
        prefs().DeleteAll();
        prefs().SetString(pk::pk_LastRewardTimeMZK, c.time);
        prefs().SetInt(pk::pk_LastRewardMZK, c.lastDay);
        DailyRewards& calendar = Live();
        calendar.CheckRewards();
        EXPECT_EQ(calendar.availableReward, 1);
        EXPECT_TRUE(calendar.ClaimPrize());
        EXPECT_EQ(prefs().GetInt(pk::pk_LastRewardMZK), 1);
    }
    EXPECT_TRUE(log.Contains("The reward calendar's last claim time \"yesterday\" cannot be read"));
    EXPECT_TRUE(log.Contains("The reward calendar's last day (99) is not a day of the calendar"));
}

}  // namespace
}  // namespace game
