/*
 * Checks that a reward opens after enough real time in a run and pays once. The run's start and
 * the claim are shared between PlayTimeReward objects, so a new object made by Reward continues
 * the same count, as a second panel would.
 */
#include "game/timed/PlayTimeReward.h"

#include <gtest/gtest.h>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/PlayerProgress.h"

namespace game {
namespace {

class PlayTime : public ::testing::Test {
protected:
    PlayTime() {
        testing::UseShippedTuning();
        // The harness is built before this body runs, so the count starts from its clock and not
        // from an earlier test's run.
        PlayTimeReward::MarkRunStart();
    }
    PlayTimeReward Reward() const { return PlayTimeReward(GameData::Current().timed.playTime); }
    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
};

TEST_F(PlayTime, TenMinutesOfRealTimePayFiveThousandCoinsOncePerRun) {
    const PlayTimeReward reward = Reward();
    ASSERT_EQ(reward.Seconds(), 600.0);
    ASSERT_EQ(reward.Coins(), 5000);
    struct Moment {
        double at;
        bool claimable;
    };
    double now = 0.0;
    for (const Moment& m : {Moment{0.0, false}, Moment{300.0, false}, Moment{599.0 - 0.05, false}, Moment{599.2, true},
                            Moment{3600.0, true}}) {
        // The moments are absolute, so only the gap to the previous one is advanced. The reward
        // opens within the last second of the 600: not yet at 598.95 s, but at 599.2 s.
        harness.Clock().Advance(std::chrono::duration<double>(m.at - now));
        now = m.at;
        EXPECT_EQ(reward.Claimable(), m.claimable) << m.at << " s";
    }
    EXPECT_TRUE(Reward().Claim(prefs()));
    EXPECT_FALSE(Reward().Claim(prefs())) << "a second panel pays nothing";
    EXPECT_EQ(Coins(prefs()), 5000);
    EXPECT_TRUE(Reward().Claimed());
}

TEST_F(PlayTime, SlowMotionAndAChangedDateDoNotMoveTheCount) {
    // Jump moves the date and Advance the real time. Counted in scaled time, 599.2 s would be only
    // about 0.6 s.
    engine::Time::SetTimeScale(0.001f);
    harness.Clock().Jump(std::chrono::hours{48});
    EXPECT_FALSE(Reward().Claimable()) << "the date moved, real time did not";
    harness.Clock().Advance(std::chrono::duration<double>(599.2));
    EXPECT_TRUE(Reward().Claimable()) << "slow motion does not slow real time";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlayTime, RulesThatCouldNotBeReadOfferNothing) {
    // An hour has passed first, so too short a wait cannot be the reason for the refusal.
    harness.Clock().Advance(std::chrono::duration<double>(3600.0));
    PlayTimeReward reward{PlayTimeRules{}};
    EXPECT_FALSE(reward.Offered());
    EXPECT_FALSE(reward.Claim(prefs()));
    EXPECT_EQ(Coins(prefs()), 0);
}

}  // namespace
}  // namespace game
