/*
 * Drives AdsController against a scripted ads service and checks which ads are requested, shown
 * and paid for. The service counts load and show requests and can finish loads and shows by itself
 * or wait for the test to do it, while the harness moves time and the main loop. Rewards and the
 * removal of ads are read back from the preferences, and refusals from the captured log. Many
 * reactions, such as loading the next ad, come a frame later, so tests step a frame between an
 * event and its check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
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
#include "game/services/RemoteServerAds.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using engine::AdFormat;

// Holds the harness, the log and the scripted service for one test. Tests that need several
// launches or a special setup build their own service instead of calling Start.
class AdsControllerTest : public ::testing::Test {
protected:
    // The controller starts on the first frame and asks for one ad of each kind.
    AdsController& Start(engine::ScriptedAdsSettings settings = {}) {
        // The service is put in place before the controller is first asked for, because the first
        // frame already sends load requests to it.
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
    // Shared with Services, so the test can play the part of the ads library and read its
    // counters.
    std::shared_ptr<engine::ScriptedAdsService> ads;
};

TEST_F(AdsControllerTest, InterstitialsKeepTwentyFiveSecondsOfRealTimeApart) {
    AdsController& controller = Start({.loadsAtOnce = true, .showsAtOnce = true});
    // The follow camera slows the game a thousandfold; the cooldown must not stretch with it.
    engine::Time::SetTimeScale(0.001f);
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1);
    EXPECT_TRUE(log.Contains("Interstitial ad closed."));

    // Still inside the cooldown at about 10 s, so the next ask is refused although an ad is ready.
    harness.RunFor(10.0);
    EXPECT_TRUE(ads->IsLoaded(AdFormat::Interstitial)) << "the next one was loaded after the close";
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(log.Count("error: Interstitial cooldown active"), 1);

    // The third ask comes about 35 s after the first show. At a time scale of 0.001 that is only
    // 0.035 s of game time, so a cooldown counted in scaled time would still refuse it.
    harness.RunFor(25.0);
    controller.ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 2);
    // The count staying at 1 shows that the third ask was not refused.
    EXPECT_EQ(log.Count("Interstitial cooldown active"), 1);
}

TEST_F(AdsControllerTest, AnAdAskedForBeforeItLoadedIsRequestedAgainOnTheNextFrame) {
    // With the default settings a load stays pending until the test finishes it, so both asks
    // below come too early.
    AdsController& controller = Start();
    ASSERT_EQ(ads->LoadRequests(AdFormat::Rewarded), 1);
    ASSERT_EQ(ads->LoadRequests(AdFormat::Interstitial), 1);
    ASSERT_NE(controller.NoRewards, nullptr);
    EXPECT_FALSE(controller.NoRewards->ActiveSelf());

    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    controller.ShowInterstitialAd(false);
    EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet."));
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
    EXPECT_TRUE(controller.NoRewards->ActiveInHierarchy());
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 1) << "not in the same frame";
    harness.Frame();
    // Two requests: the one made at the start and the one made in the frame after the early ask.
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 2);
    EXPECT_EQ(ads->LoadRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Rewarded), 0);
    harness.RunFor(3.0);
    EXPECT_FALSE(controller.NoRewards->ActiveSelf()) << "the notice goes away by itself";
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AdsControllerTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndPaysOnClose) {
    // Loads finish by themselves but shows do not, so the test decides whether a video is watched
    // to the end before it closes.
    AdsController& controller = Start({.loadsAtOnce = true});
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    ASSERT_EQ(ads->Showing(), AdFormat::Rewarded);
    EXPECT_EQ(controller.Option, AdsController::kCoinVideoOption);
    ads->CloseShown();
    EXPECT_EQ(Coins(), 0) << "closed early";
    EXPECT_TRUE(log.Contains("Rewarded ad closed."));

    for (int video = 1; video <= 2; ++video) {
        // The next video is requested on the frame after a close, so without this step nothing
        // would be loaded to show.
        harness.Frame();
        ASSERT_TRUE(ads->IsLoaded(AdFormat::Rewarded)) << "a new video is loaded after every close";
        controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
        ads->WatchToEnd();
        // Traced for two videos: the balance is 0 and then 500 around the first close, and 500 and
        // then 1000 around the second.
        EXPECT_EQ(Coins(), 500 * (video - 1)) << "earning alone pays nothing until the video closes";
        ads->CloseShown();
        EXPECT_EQ(Coins(), 500 * video);
        EXPECT_EQ(controller.Option, 0) << "the purpose ends with its video";
    }
    EXPECT_EQ(log.Count("Rewarded ad granted a reward: 1"), 2);

    harness.Frame();
    // This video follows two paid ones but is closed early, so the balance must stay at 1000.
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    ads->CloseShown();
    EXPECT_EQ(Coins(), 1000) << "an earlier video's reward does not carry over";
}

TEST_F(AdsControllerTest, AVideoPaysThePurposeItWasAskedForAndNoOther) {
    AdsController& controller = Start({.loadsAtOnce = true});
    controller.ShowRewardedVideoAd(0);
    ads->WatchToEnd();
    ads->CloseShown();
    EXPECT_EQ(Coins(), 0) << "a video asked for no purpose pays nothing";
    EXPECT_TRUE(log.Contains("Rewarded video option 0 pays nothing."));

    harness.Frame();
    // Both asks come while one video is on screen. The show count of 2 is the earlier video
    // without a purpose plus this coin video, so the second ask never reached the service and must
    // not replace Option.
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    controller.ShowRewardedVideoAd(AdsController::kRemoveAdsOption);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Rewarded), 2) << "the second ask while a video plays is not shown";
    EXPECT_EQ(controller.Option, AdsController::kCoinVideoOption);
    ads->WatchToEnd();
    ads->CloseShown();
    EXPECT_EQ(Coins(), 500) << "paid once, for the purpose it was asked for";
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_RemoveAdsCounter), 0);

    harness.Frame();
    // Shown directly through the service, so the controller's own request is the one that fails.
    ads->Show(AdFormat::Interstitial);  // another ad already on screen
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    EXPECT_EQ(controller.Option, 0) << "a failed show ends its purpose";
}

TEST_F(AdsControllerTest, AVideoClosedOnAnotherThreadPaysOnTheMainLoop) {
    AdsController& controller = Start({.loadsAtOnce = true});
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    // The thread stands in for an ads library that reports from a thread of its own. It is joined
    // before the checks, so a balance of 0 means that the reward is waiting for the main loop, not
    // that the thread is unfinished.
    std::thread library([this] {
        ads->WatchToEnd();
        ads->CloseShown();
    });
    library.join();
    EXPECT_EQ(Coins(), 0) << "nothing is touched off the main loop";
    harness.Frame();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(log.Count("Rewarded ad closed."), 1);
    EXPECT_EQ(controller.Option, 0);
}

TEST_F(AdsControllerTest, TheMenusVideosPayIntoTheSave) {
    AdsController& controller = Start();
    auto& prefs = engine::Preferences::Get();
    // Pays without showing a video: it sets the purpose and calls the completion handler directly.
    // Option is set again before every call so that no payment depends on what the previous one
    // left there.
    const auto pay = [&](int option, int times) {
        for (int i = 0; i < times; ++i) {
            controller.Option = option;
            controller.OnRewardedVideoComplete();
        }
    };
    pay(AdsController::kCoinVideoOption, 1);
    pay(AdsController::OptionFor(RewardedVideo::MainMenuSolo), 1);
    EXPECT_EQ(Coins(), 1000);

    // A counter never runs past its reward, however many videos a crash or a slow menu let pile up.
    pay(AdsController::OptionFor(RewardedVideo::StoreCoinTrio), 4);
    pay(AdsController::OptionFor(RewardedVideo::StoreGunTrio), 2);
    pay(AdsController::OptionFor(RewardedVideo::GunSelGunTrio), 1);
    // Four videos were paid into this counter and it stops at 3; the other two stay below their
    // limits and show the plain count.
    EXPECT_EQ(prefs.GetInt(pk::pk_StoreCoinTrio), 3);
    EXPECT_EQ(prefs.GetInt(pk::pk_StoreGunTrio), 2);
    EXPECT_EQ(prefs.GetInt(pk::pk_GunSelGunTrio), 1);
    EXPECT_EQ(Coins(), 1000) << "the menu pays a full counter, not the video";

    // This counter runs downwards: -1, -2, then -3, where the removal flag turns to 1. A fourth
    // video leaves both as they are.
    for (int video = 1; video <= 4; ++video) {
        pay(AdsController::kRemoveAdsOption, 1);
        EXPECT_EQ(prefs.GetInt(pk::pk_RemoveAdsCounter), -std::min(video, 3)) << video;
        EXPECT_EQ(prefs.GetInt(pk::pk_removeAds), video >= 3 ? 1 : 0) << video;
    }
}

TEST_F(AdsControllerTest, RemovedAdsStopEveryAdButTheVideosAPlayerAsksFor) {
    engine::Preferences::Get().SetInt(pk::pk_removeAds, 1);
    // Three earlier launches make this a later launch, on which an app-open ad would otherwise be
    // shown at the start. Without them its absence would prove nothing.
    engine::Preferences::Get().SetInt(pk::pk_Initapp, 3);
    AdsController& controller = Start({.loadsAtOnce = true, .showsAtOnce = true});
    harness.RunFor(5.0);
    controller.ShowInterstitialAd(false);
    controller.ShowBanner();
    // Leaving the game and coming back is the other occasion for an app-open ad.
    controller.OnApplicationStateChanged(false);
    controller.OnApplicationStateChanged(true);
    // Rewarded is left out on purpose, since videos the player asks for still load and pay.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::RectBanner, AdFormat::AppOpen}) {
        EXPECT_EQ(ads->LoadRequests(format), 0) << static_cast<int>(format);
        EXPECT_EQ(ads->ShowRequests(format), 0) << static_cast<int>(format);
    }
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner));
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    EXPECT_EQ(Coins(), 500);
}

TEST_F(AdsControllerTest, TheVideoThatRemovesTheAdsTakesTheBannerOffAtOnce) {
    AdsController& controller = Start({.loadsAtOnce = true, .showsAtOnce = true});
    // Long enough for the start-up to put the banner up, which the loop needs as its starting
    // point.
    harness.RunFor(5.0);
    ASSERT_TRUE(ads->IsBannerShown(AdFormat::Banner));
    for (int video = 0; video < 3; ++video) {
        EXPECT_TRUE(ads->IsBannerShown(AdFormat::Banner)) << "still up before video " << video + 1;
        controller.ShowRewardedVideoAd(AdsController::kRemoveAdsOption);
        // Gives the controller the frame in which it loads the next video.
        harness.Frame();
    }
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_removeAds), 1);
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner));
    // Once the flag is set, even a direct ask must not bring the banner back.
    controller.ShowBanner();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner));
    EXPECT_FALSE(ads->IsLoaded(AdFormat::AppOpen));
}

TEST_F(AdsControllerTest, ADeviceWithoutMemoryForAdsLoadsNone) {
    ads = std::make_shared<engine::ScriptedAdsService>(engine::ScriptedAdsSettings{.loadsAtOnce = true});
    engine::Services::UseAds(ads);
    AdsController& controller = AdsController::Get();
    // Set between getting the controller and its first frame, which is why Start is not used. The
    // value is the limit itself, 500 as the log line shows, and ads are still off: a device needs
    // more than that.
    controller.systemMemoryMegabytes = AdsController::kLeastAdsMemoryMegabytes;
    harness.Frame();
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    controller.ShowInterstitialAd(false);
    harness.RunFor(5.0);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
        EXPECT_EQ(ads->LoadRequests(format), 0) << static_cast<int>(format);
    }
    EXPECT_FALSE(controller.AdsRunning());
    EXPECT_TRUE(log.Contains("Ads are off: the device has 500 MB of memory."));
}

TEST_F(AdsControllerTest, TheAppOpenAdGreetsOnlyALaterLaunchAndEveryReturnToTheGame) {
    struct Case {
        // The launch count stored before this start, and how many app-open ads the start itself
        // should show: none on the first launch, one on any later launch tried here.
        int launchesBefore;
        int shownAtStartup;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 1}}) {
        testsupport::SceneHarness fresh;
        // Stored before the controller's first frame, because the start-up decides by this count
        // and then raises it by one.
        engine::Preferences::Get().SetInt(pk::pk_Initapp, c.launchesBefore);
        auto scripted = std::make_shared<engine::ScriptedAdsService>(
            engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true});
        engine::Services::UseAds(scripted);
        AdsController& controller = AdsController::Get();
        fresh.Frame();
        // The two waits bracket the start-up ad: none after about 3 s, and shown by about 5 s if
        // this is a later launch.
        fresh.RunFor(3.0);
        EXPECT_EQ(scripted->ShowRequests(AdFormat::AppOpen), 0) << "not before the start-up has settled";
        fresh.RunFor(2.0);
        EXPECT_EQ(scripted->ShowRequests(AdFormat::AppOpen), c.shownAtStartup) << c.launchesBefore;
        EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_Initapp), c.launchesBefore + 1);

        controller.OnApplicationStateChanged(false);
        controller.OnApplicationStateChanged(true);
        fresh.Frame();
        EXPECT_EQ(scripted->ShowRequests(AdFormat::AppOpen), c.shownAtStartup + 1) << "the restore shows one";
        // One load at the start plus one after each show. With no earlier launch that is one show
        // and at least 2 loads; otherwise two shows and at least 3.
        EXPECT_GE(scripted->LoadRequests(AdFormat::AppOpen), c.shownAtStartup + 2) << "each show loads the next";
    }
}

TEST_F(AdsControllerTest, ABannerThatLoadsWhileHiddenStaysHidden) {
    AdsController& controller = Start();
    ASSERT_EQ(ads->LoadRequests(AdFormat::Banner), 1);
    // The load ends before the start-up asks for the banner, so loading alone must not show it.
    ads->FinishLoad(AdFormat::Banner);
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner)) << "nobody asked for it yet";

    harness.RunFor(5.0);
    EXPECT_TRUE(controller.BannerWanted()) << "the start-up puts it up";
    EXPECT_TRUE(ads->IsBannerShown(AdFormat::Banner));
    controller.HideBanner();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner));

    // A new load after hiding: what decides is whether the banner is wanted at the moment the load
    // finishes.
    controller.RequestBannerAd();
    ads->FinishLoad(AdFormat::Banner);
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner)) << "a reload keeps a hidden banner hidden";
    controller.ShowBanner();
    EXPECT_TRUE(ads->IsBannerShown(AdFormat::Banner));
    controller.DestroyBannerAd();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::Banner));
}

TEST_F(AdsControllerTest, TheRectangleShowsOnlyWhileTheRemoteSwitchIsOn) {
    AdsController& controller = Start({.loadsAtOnce = true});
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::RectBanner));
    RemoteServerAds::ConfigAd = false;
    controller.ShowRectBanner();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::RectBanner));
    // The switch is read at each ask, so the same call that did nothing above now shows the
    // rectangle.
    RemoteServerAds::ConfigAd = true;
    controller.ShowRectBanner();
    EXPECT_TRUE(ads->IsBannerShown(AdFormat::RectBanner));
    controller.HideRectBanner();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::RectBanner));
    // The switch is static and outlives this test, so it is put back to off for those that follow.
    RemoteServerAds::ConfigAd = false;
}

TEST_F(AdsControllerTest, AFailedShowLoadsTheNextVideo) {
    AdsController& controller = Start({.loadsAtOnce = true});
    // Occupies the screen without the controller's knowledge, so the video is loaded but its show
    // fails.
    ads->Show(AdFormat::Interstitial);  // another ad already on screen
    controller.ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to show with error: another ad is on screen"));
    harness.Frame();
    // The load made at the start plus the one that follows the failed show on the next frame.
    EXPECT_EQ(ads->LoadRequests(AdFormat::Rewarded), 2);
}

TEST_F(AdsControllerTest, WithoutTheirSceneTheScenesRewardsPayNothingAndSayWhy) {
    AdsController& controller = Start();
    struct Case {
        int option;
        std::string line;
    };
    // Purposes are numbered from kPurposeOptionBase, which the expected lines put at 100: "none"
    // gives 100 and DailyRewardDuo 109. Small options such as 1, 2 and 5 are used as they are.
    const auto purpose = [](RewardedVideo video) { return AdsController::OptionFor(video); };
    const std::vector<Case> cases = {
        {1, "No scene to pay rewarded video option 1 to: nothing is paid."},
        {2, "No scene to pay rewarded video option 2 to: nothing is paid."},
        {5, "No scene to pay rewarded video option 5 to: nothing is paid."},
        {purpose(RewardedVideo::DoubleReward), "No scene to pay rewarded video option 101 to"},
        {purpose(RewardedVideo::ExtraAmmo), "No scene to pay rewarded video option 103 to"},
        {purpose(RewardedVideo::SkipLevel), "No scene to pay rewarded video option 102 to"},
        {purpose(RewardedVideo::ExtraSpin), "No scene to pay rewarded video option 104 to"},
        {purpose(RewardedVideo::DailyRewardDuo), "rewarded video option 109 (DailyRewardDuo) is not offered yet"},
        {0, "Rewarded video option 0 pays nothing."},
        {purpose(RewardedVideo::none), "Rewarded video option 100 pays nothing."},
        {AdsController::kPurposeOptionBase + 99, "Rewarded video option 199 pays nothing."},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that exactly one line must appear: a refusal may be neither
        // silent nor reported twice.
        log.Clear();
        controller.Option = c.option;
        controller.OnRewardedVideoComplete();
        ASSERT_EQ(log.Lines().size(), 1u) << c.option;
        EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_DailyRewardDuo), 0);
}

TEST_F(AdsControllerTest, RemovedAdsAreNeverLoaded) {
    // Either of these two keys alone must keep ads from loading, apart from the pk_removeAds flag
    // used in the other tests.
    for (std::string_view key : {pk::pk_RemoveAdss, pk::pk_Remove_Ads}) {
        testsupport::SceneHarness fresh;
        engine::Preferences::Get().SetInt(key, 1);
        auto scripted = std::make_shared<engine::ScriptedAdsService>();
        engine::Services::UseAds(scripted);
        // Asked for before the first frame, so the ask is already pending when the controller
        // starts. Three frames leave room for the repeat request that an early ask normally causes
        // on the next frame.
        AdsController::Get().ShowRewardedVideoAd(AdsController::kCoinVideoOption);
        fresh.Frames(3);
        EXPECT_EQ(scripted->LoadRequests(AdFormat::Rewarded), 0) << key;
        EXPECT_EQ(scripted->LoadRequests(AdFormat::Interstitial), 0) << key;
    }
}

}  // namespace
}  // namespace game
