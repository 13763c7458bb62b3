/*
 * Spins the prize wheel frame by frame and compares what it pays with what its final angle shows.
 * A spin goes through Spin, then Step until it reports the stop, then Claim, and no new spin
 * starts before the prize is claimed. Whether the free spin is left is held in the static
 * FreeSpinOrder, which outlives a wheel object, so tests set it before they spin where it matters.
 * Wheels with a single sector fix the prize in advance.
 */
#include "game/timed/WheelOfFortune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/DayLongBonus.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {
namespace {

using Statics = MainMenuAutonomousStatics;
constexpr float kFrame = 1.0f / 60.0f;

// The sector whose middle, after the wheel has turned `angle` degrees clockwise, lies within half a sector of the
// pointer at the top: the prize a player would read off the screen.
int SectorNearestPointer(float angle, int count) {
    const float width = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Sector i runs clockwise from i widths to i + 1 widths, and the turn is added to its
        // middle. The remainder brings that to between -180 and 180 degrees from the pointer. With
        // 8 sectors turned by 50, sector 6 has its middle at 292.5 + 50 = 342.5, which is -17.5
        // and within 22.5. On an exact edge two sectors qualify and the lower index is returned.
        const float middle = (static_cast<float>(i) + 0.5f) * width + angle;
        const float off = std::remainder(middle, 360.0f);
        if (std::abs(off) <= width / 2.0f) {
            return i;
        }
    }
    return -1;
}

class Wheel : public ::testing::Test {
protected:
    Wheel() { testing::UseShippedTuning(); }

    WheelRules Rules() const { return GameData::Current().timed.wheel; }
    static WheelRules OnePrize(FreeSpinRewardType prize, float speed = 20.0f) {
        WheelRules rules;
        // With one sector any stopping angle gives this prize, so the speed affects only how long
        // the wheel turns.
        rules.sectors = {prize};
        rules.startSpeeds = {speed};
        rules.ownedScarLCoins = 500;
        return rules;
    }
    static int RunOut(WheelOfFortune& wheel) {
        int frames = 0;
        while (!wheel.Step(kFrame)) {
            ++frames;
            // At 60 frames a second this is close to three minutes. ADD_FAILURE is used because a
            // fatal ASSERT cannot stand in a function that returns a value.
            if (frames > 10'000) {
                ADD_FAILURE() << "the wheel never stops";
                break;
            }
        }
        // Step returns true on the frame that stops the wheel, which the loop does not count.
        return frames + 1;
    }
    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
};

TEST_F(Wheel, ShippedWheelHasEightSectorsOfEveryPrizeAndStartSpeedsThatStopInSeconds) {
    const WheelRules rules = Rules();
    ASSERT_EQ(rules.sectors.size(), 8u);
    for (int prize = 0; prize < Count<FreeSpinRewardType>; ++prize) {
        EXPECT_NE(std::find(rules.sectors.begin(), rules.sectors.end(), static_cast<FreeSpinRewardType>(prize)),
                  rules.sectors.end())
            << NameOf(static_cast<FreeSpinRewardType>(prize)) << " is on no sector";
    }
    for (std::size_t i = 0; i < rules.startSpeeds.size(); ++i) {
        // The spin of the previous round has used up the free one, and Spin would refuse without
        // this.
        Statics::FreeSpinOrder = 0;
        WheelOfFortune wheel(rules);
        ASSERT_TRUE(wheel.Spin(static_cast<int>(i)));
        const int frames = RunOut(wheel);
        EXPECT_GT(frames, 60) << "speed " << rules.startSpeeds[i] << " stops before it is seen turning";
        EXPECT_LT(frames, 6 * 60) << "speed " << rules.startSpeeds[i] << " keeps the player waiting";
    }
}

TEST_F(Wheel, FiftySeededSpinsPayExactlyThePrizeUnderThePointer) {
    const WheelRules rules = Rules();
    const int count = static_cast<int>(rules.sectors.size());
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A ScarL won under an earlier seed would turn the next one into coins, and double ammo
        // would still be active, so each seed starts from an empty save.
        prefs().DeleteAll();
        Statics::FreeSpinOrder = 0;
        engine::Random::InitState(seed);
        WheelOfFortune wheel(rules);
        ASSERT_TRUE(wheel.Spin(engine::Random::Range(0, static_cast<int>(rules.startSpeeds.size()))));
        RunOut(wheel);
        // The sector is worked out here apart from WheelSpin::SectorAt, so a mistake in the
        // wheel's own reading cannot hide itself.
        const int seen = SectorNearestPointer(wheel.Wheel().Angle(), count);
        ASSERT_GE(seen, 0);
        const FreeSpinRewardType prize = rules.sectors[static_cast<std::size_t>(seen)];
        EXPECT_EQ(wheel.PrizeUnderPointer(), prize);

        const int coinsBefore = Coins(prefs());
        ASSERT_TRUE(wheel.Claim(prefs()));
        const int expectedCoins = WheelOfFortune::CoinsOf(prize);
        EXPECT_EQ(Coins(prefs()) - coinsBefore, expectedCoins) << NameOf(prize);
        EXPECT_EQ(IsGunOwned(prefs(), GunNames::ScarL), prize == FreeSpinRewardType::scarL);
        EXPECT_EQ(IsActive(prefs(), DayLongBonus::DoubleAmmo), prize == FreeSpinRewardType::ammo2xSession);
        EXPECT_EQ(wheel.FreeSpinReady(), prize == FreeSpinRewardType::extraSpin)
            << "only an extra spin brings the free spin back";
        EXPECT_FALSE(wheel.Claim(prefs())) << "a prize is paid once";
    }
}

TEST_F(Wheel, AWheelStoppedOnASectorEdgeStillHasExactlyOnePrize) {
    // Edges, full turns, a negative angle and values a rounding step beside 45 must all give an
    // index from 0 to 7, as it is used to look up the prize.
    for (const float edge : {0.0f, 45.0f, 90.0f, 315.0f, 360.0f, -45.0f, 720.0f, 44.99999f, 45.00001f}) {
        const int sector = WheelSpin::SectorAt(edge, 8);
        EXPECT_GE(sector, 0) << edge;
        EXPECT_LT(sector, 8) << edge;
    }
    // On an edge the sector that begins at the pointer wins. Turning clockwise brings higher
    // indices under it first, so 1 and 45 degrees both give 7, while -1 stays in sector 0.
    EXPECT_EQ(WheelSpin::SectorAt(0.0f, 8), 0) << "unturned, the first sector starts at the pointer";
    EXPECT_EQ(WheelSpin::SectorAt(45.0f, 8), 7) << "turned a sector clockwise, the last one has come under it";
    EXPECT_EQ(WheelSpin::SectorAt(1.0f, 8), 7);
    EXPECT_EQ(WheelSpin::SectorAt(-1.0f, 8), 0);
}

TEST_F(Wheel, ASpeedBelowOneStopsOnTheFirstFrameAndCanBeClaimed) {
    Statics::FreeSpinOrder = 0;
    WheelOfFortune wheel(OnePrize(FreeSpinRewardType::coins100, 0.5f));
    ASSERT_TRUE(wheel.Spin(0));
    EXPECT_TRUE(wheel.Step(kFrame));
    EXPECT_TRUE(wheel.PrizeWaiting());
    EXPECT_TRUE(wheel.Claim(prefs()));
    EXPECT_EQ(Coins(prefs()), 100);
}

TEST_F(Wheel, WhatEachPrizeLeavesTheNextSpinAt) {
    struct Case {
        FreeSpinRewardType prize;
        bool freeSpinAfter;
        int spinsCounted;
    };
    for (const Case& c : {Case{FreeSpinRewardType::none, false, 1}, Case{FreeSpinRewardType::extraSpin, true, 0},
                          Case{FreeSpinRewardType::coins50, false, 1}}) {
        SCOPED_TRACE(std::string(NameOf(c.prize)));
        Statics::FreeSpinOrder = 0;
        WheelOfFortune wheel(OnePrize(c.prize));
        ASSERT_TRUE(wheel.Spin(0));
        EXPECT_FALSE(wheel.Spin(0)) << "no second spin while one turns";
        wheel.FinishNow(kFrame);
        EXPECT_FALSE(wheel.FreeSpinReady() || wheel.VideoSpinOffered()) << "no spin while a prize waits";
        ASSERT_TRUE(wheel.Claim(prefs()));
        // An extra spin leaves the count at 0, which is what keeps the free spin available; the
        // other prizes leave it at 1.
        EXPECT_EQ(Statics::FreeSpinOrder.Get(), c.spinsCounted);
        EXPECT_EQ(wheel.FreeSpinReady(), c.freeSpinAfter);
        EXPECT_EQ(wheel.VideoSpinOffered(), !c.freeSpinAfter);
        WheelOfFortune reopened(OnePrize(c.prize));
        EXPECT_EQ(reopened.FreeSpinReady(), c.freeSpinAfter) << "the free spin is spent for the run, not the panel";
    }
}

TEST_F(Wheel, AVideoGivesOneMoreSpin) {
    // A count of 1 means the free spin is spent, so only the video can allow the spin below.
    Statics::FreeSpinOrder = 1;
    WheelOfFortune wheel(OnePrize(FreeSpinRewardType::coins50));
    EXPECT_FALSE(wheel.Spin(0));
    wheel.GrantVideoSpin();
    EXPECT_TRUE(wheel.Spin(0));
}

TEST_F(Wheel, AnOwnedScarLPaysCoinsInstead) {
    MarkGunOwned(prefs(), GunNames::ScarL);
    WheelOfFortune wheel(OnePrize(FreeSpinRewardType::scarL));
    ASSERT_TRUE(wheel.Spin(0));
    wheel.FinishNow(kFrame);
    ASSERT_TRUE(wheel.Claim(prefs()));
    EXPECT_EQ(Coins(prefs()), 500);
}

TEST_F(Wheel, EachSpinCountsOnceForTheDailyTask) {
    PlatformDailyTasks& tasks = PlatformDailyTasks::Get();
    harness.Frame();
    const int before = tasks.Progress(DailyTaskType::SpinWheelOfFortune3);
    // The extra spin returns the free one after each claim, so the second round needs no video.
    // Two credits also stay below the task's goal of 3, so clamping cannot hide one.
    WheelOfFortune wheel(OnePrize(FreeSpinRewardType::extraSpin));
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(wheel.Spin(0));
        RunOut(wheel);
        ASSERT_TRUE(wheel.Claim(prefs()));
    }
    EXPECT_EQ(tasks.Progress(DailyTaskType::SpinWheelOfFortune3), before + 2);
}

TEST_F(Wheel, AWheelWithoutPrizesCannotSpin) {
    WheelOfFortune wheel(WheelRules{});
    EXPECT_FALSE(wheel.Spin(0));
    EXPECT_FALSE(wheel.Claim(prefs()));
}

}  // namespace
}  // namespace game
