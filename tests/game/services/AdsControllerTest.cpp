#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "ScriptedAdsService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RewardTypes.h"
#include "game/services/AdsController.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using engine::AdFormat;

class AdsControllerTest : public ::testing::Test {
protected:
    // The controller starts on the first frame and asks for one ad of each kind.
    AdsController& Start(engine::ScriptedAdsSettings settings = {}) {
        ads = std::make_shared<engine::ScriptedAdsService>(settings);
        engine::Services::UseAds(ads);
        testing::UseShippedTuning();
        AdsController& controller = AdsController::Get();
        harness.Frame();
        return controller;
    }
    int Coins() const { return engine::Preferences::Get().GetInt(pk::pk_GameScore); }

    testsupport::SceneHarness harness;
    engine::LogCapture log;
    std::shared_ptr<engine::ScriptedAdsService> ads;
};

TEST_F(AdsControllerTest, InterstitialsKeepTwentyFiveSecondsOfRealTimeApart) {
    AdsController& controller = Start({.loadsAtOnce = true, .showsAtOnce = true});
    // The follow camera slows the game a thousandfold; the cooldown must not stretch with it.
    engine::Time::SetTimeScale(0.001f);
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1);
    EXPECT_TRUE(log.Contains("Interstitial ad closed."));

    harness.RunFor(10.0);
    EXPECT_TRUE(ads->IsLoaded(AdFormat::Interstitial)) << "the next one was loaded after the close";
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(log.Count("error: Interstitial cooldown active"), 1);

    harness.RunFor(25.0);
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(log.Count("Interstitial cooldown active"), 1);
}

TEST_F(AdsControllerTest, AnAdAskedForBeforeItLoadedIsRequestedAgainOnTheNextFrame) {
    AdsController& controller = Start();
    ASSERT_EQ(ads->LoadRequests(AdFormat::Rewarded), 1);
    ASSERT_EQ(ads->LoadRequests(AdFormat::Interstitial), 1);
    ASSERT_NE(controller.NoRewards, nullptr);
    EXPECT_FALSE(controller.NoRewards->ActiveSelf());

    controller.ShowRewardedVideoAd();
    controller.ShowInterstitialAd(false);
    EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet."));
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
    EXPECT_TRUE(controller.NoRewards->ActiveInHierarchy());
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 1) << "not in the same frame";
    harness.Frame();
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 2);
    EXPECT_EQ(ads->LoadRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Rewarded), 0);
    harness.RunFor(3.0);
    EXPECT_FALSE(controller.NoRewards->ActiveSelf()) << "the notice goes away by itself";
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AdsControllerTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndPaysOnClose) {
    AdsController& controller = Start({.loadsAtOnce = true});
    controller.Option = 3;

    controller.ShowRewardedVideoAd();
    ASSERT_EQ(ads->Showing(), AdFormat::Rewarded);
    ads->CloseShown();
    EXPECT_EQ(Coins(), 0) << "closed early";
    EXPECT_TRUE(log.Contains("Rewarded ad closed."));

    for (int video = 1; video <= 2; ++video) {
        harness.Frame();
        ASSERT_TRUE(ads->IsLoaded(AdFormat::Rewarded)) << "a new video is loaded after every close";
        controller.ShowRewardedVideoAd();
        ads->WatchToEnd();
        EXPECT_EQ(Coins(), 500 * (video - 1)) << "earning alone pays nothing until the video closes";
        ads->CloseShown();
        EXPECT_EQ(Coins(), 500 * video);
    }
    EXPECT_EQ(log.Count("Rewarded ad granted a reward: 1"), 2);

    harness.Frame();
    controller.ShowRewardedVideoAd();
    ads->CloseShown();
    EXPECT_EQ(Coins(), 1000) << "an earlier video's reward does not carry over";
    EXPECT_EQ(controller.Option, 3) << "the purpose stays set after paying";
}

TEST_F(AdsControllerTest, AFailedShowLoadsTheNextVideo) {
    AdsController& controller = Start({.loadsAtOnce = true});
    ads->Show(AdFormat::Interstitial);  // another ad already on screen
    controller.ShowRewardedVideoAd();
    EXPECT_TRUE(log.Contains("Rewarded ad failed to show with error: another ad is on screen"));
    harness.Frame();
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 2);
}

TEST_F(AdsControllerTest, WithoutALevelTheLevelsRewardsPayNothingAndSayWhy) {
    AdsController& controller = Start();
    struct Case {
        int option;
        std::string line;
    };
    const int base = AdsController::kLevelVideoBase;
    const std::vector<Case> cases = {
        {1, "No level to pay rewarded video option 1 to: nothing is paid."},
        {base + static_cast<int>(RewardedVideo::ExtraAmmo), "No level to pay rewarded video option 103 to"},
        {base + static_cast<int>(RewardedVideo::SkipLevel), "No level to pay rewarded video option 102 to"},
        {0, "Rewarded video option 0 pays nothing."},
        {base, "Rewarded video option 100 pays nothing."},
        {base + 99, "Rewarded video option 199 pays nothing."},
    };
    for (const Case& c : cases) {
        log.Clear();
        controller.Option = c.option;
        controller.OnRewardedVideoComplete();
        ASSERT_EQ(log.Lines().size(), 1u) << c.option;
        EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(Coins(), 0);
}

// The gun panel listens for its video's payout; the controller knows no panel.
TEST_F(AdsControllerTest, TheGunVideoIsPaidThroughItsEventOnce) {
    AdsController& controller = Start();
    struct Counter {
        int paid = 0;
        void Pay() { ++paid; }
    } counter;
    AdsController::GunVideoRewardEvent->Add(&counter, &Counter::Pay);
    controller.Option = 2;
    controller.OnRewardedVideoComplete();
    AdsController::GunVideoRewardEvent->Remove(&counter, &Counter::Pay);
    EXPECT_EQ(counter.paid, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AdsControllerTest, RemovedAdsAreNeverLoaded) {
    for (std::string_view key : {pk::pk_RemoveAdss, pk::pk_Remove_Ads}) {
        testsupport::SceneHarness fresh;
        engine::Preferences::Get().SetInt(key, 1);
        auto scripted = std::make_shared<engine::ScriptedAdsService>();
        engine::Services::UseAds(scripted);
        AdsController::Get().ShowRewardedVideoAd();
        fresh.Frames(3);
        EXPECT_EQ(scripted->LoadRequests(AdFormat::Rewarded), 0) << key;
        EXPECT_EQ(scripted->LoadRequests(AdFormat::Interstitial), 0) << key;
    }
}

}  // namespace
}  // namespace game
