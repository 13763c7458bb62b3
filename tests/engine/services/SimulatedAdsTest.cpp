/*
 * Drives the simulated ads service through loading, showing, rewarding and closing ads inside a
 * test scene. A load is asked for with a listener whose callbacks write to a journal, frames run
 * until the result is back, and Show then puts a full-screen overlay or a banner up. The tests
 * compare the journal's exact order of calls with what is on screen. Load results come from the
 * service's thread, so tests wait for them before checking what follows from them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/SimulatedAdOverlay.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Everything an ad reported, in order, and on which thread. A load reports
// on the service's own thread, so the journal is read under its lock.
struct AdJournal {
    std::vector<std::string> Calls() const {
        // Returns a copy, so the caller can compare it after the lock is released while a load may
        // still be adding entries.
        std::lock_guard lock(mutex);
        return calls;
    }
    bool Empty() const { return Calls().empty(); }

    mutable std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    // The callbacks hold a plain pointer to this journal, so it must stay in place for as long as
    // a load or a shown ad can still report.
    AdListener Listener() {
        AdListener listener;
        listener.loaded = [this] { Note("loaded"); };
        listener.failedToLoad = [this](const std::string& message) { Note("failedToLoad: " + message); };
        listener.opened = [this] { Note("opened"); };
        listener.failedToShow = [this](const std::string& message) { Note("failedToShow: " + message); };
        listener.earned = [this](int amount) { Note("earned " + std::to_string(amount)); };
        listener.closed = [this] { Note("closed"); };
        return listener;
    }
    void Note(std::string call) {
        std::lock_guard lock(mutex);
        // Both lists grow under one lock, so a thread and its call share an index until a test
        // clears the calls alone.
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
};

class ClickCounter : public Component {
public:
    void Count() { ++clicks; }
    int clicks = 0;
};

// Loads finish on the service's own thread after a wall-clock delay, so the
// test runs frames until the result has come back, with a generous bound.
bool FramesUntil(testsupport::SceneHarness& harness, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Loads are timed by the wall clock, so each turn lets a millisecond of it pass instead of
        // spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.Frame();
    }
    return true;
}

class SimulatedAdsTest : public ::testing::Test {
protected:
    // A failed ASSERT in here leaves only this helper, not the test that called it.
    void LoadAndShow(AdFormat format) {
        ads.Load(format, journal.Listener());
        ASSERT_TRUE(FramesUntil(scene.harness, [&] { return ads.IsLoaded(format); }));
        ads.Show(format);
        ASSERT_NE(ads.Overlay(), nullptr);
    }
    // Press and release each get a frame of their own, so the scene sees the key go down and then
    // up, and a later press counts as a new one.
    void PressKey(Key key) {
        Input::BeginFrame();
        Input::FeedKey(key, true);
        scene.harness.Frame();
        Input::BeginFrame();
        Input::FeedKey(key, false);
        scene.harness.Frame();
    }
    std::string Countdown() const {
        return ads.Overlay()->Owner().Find("Card/Countdown")->GetComponent<Text>()->GetText();
    }

    // Declared before the ads service, so it is destroyed after it and the scene still exists
    // while the service shuts down.
    uitest::UiScene scene;
    // Loads have no added delay, a rewarded video lasts 5 s, and the 7 is what the journal later
    // shows as "earned 7".
    SimulatedAdsService ads{SimulatedAdsSettings{.loadSeconds = 0.0, .rewardedSeconds = 5.0f, .rewardAmount = 7}};
    AdJournal journal;
    // The close button's centre on the 1920×1080 test window.
    const Vector2 closeButton{1840.0f, 1000.0f};
};

TEST_F(SimulatedAdsTest, ALoadReportsLaterOnTheServicesOwnThreadAndOnlyTheLatestLoadCounts) {
    AdJournal replaced;
    ads.Load(AdFormat::Rewarded, replaced.Listener());
    ads.Load(AdFormat::Rewarded, journal.Listener());
    EXPECT_TRUE(journal.Empty()) << "a load never finishes inside the call";
    ASSERT_TRUE(FramesUntil(scene.harness, [&] { return !journal.Empty(); }));
    // Extra frames give the replaced load time to report, so its empty journal below means it was
    // really dropped.
    scene.harness.Frames(3);
    EXPECT_EQ(journal.Calls(), std::vector<std::string>{"loaded"});
    EXPECT_NE(journal.threads.front(), std::this_thread::get_id()) << "as a phone's ads library reports";
    EXPECT_TRUE(replaced.Empty());
    EXPECT_TRUE(ads.IsLoaded(AdFormat::Rewarded));
    // Loaded ads are tracked per format, so the rewarded load says nothing about the interstitial.
    EXPECT_FALSE(ads.IsLoaded(AdFormat::Interstitial));
}

TEST_F(SimulatedAdsTest, EveryFailureModeFailsEveryLoadWithItsOwnMessage) {
    const std::pair<SimulatedAdLoads, std::string> cases[] = {
        {SimulatedAdLoads::NoFill, "failedToLoad: no ad to show (no fill)"},
        {SimulatedAdLoads::Error, "failedToLoad: internal error of the ad network"},
        {SimulatedAdLoads::Offline, "failedToLoad: network error: no connection"},
    };
    for (const auto& [loads, message] : cases) {
        journal.calls.clear();
        // Each mode needs its own service because the settings are given at construction; the
        // fixture's service is not used here.
        SimulatedAdsService failing(SimulatedAdsSettings{.loadSeconds = 0.0, .loads = loads});
        failing.Load(AdFormat::Interstitial, journal.Listener());
        ASSERT_TRUE(FramesUntil(scene.harness, [&] { return !journal.Empty(); }));
        EXPECT_EQ(journal.calls, std::vector<std::string>{message});
        // With nothing loaded, Show answers through the listener of the failed load, before the
        // call returns.
        failing.Show(AdFormat::Interstitial);
        EXPECT_EQ(journal.calls.back(), "failedToShow: the ad is not loaded");
        EXPECT_EQ(failing.Overlay(), nullptr);
    }
}

TEST_F(SimulatedAdsTest, ABannerIsOnScreenFromItsLoadUntilHiddenAndAfterAShow) {
    ads.Load(AdFormat::Banner, journal.Listener());
    EXPECT_FALSE(ads.IsBannerShown(AdFormat::Banner)) << "not before its load ends";
    ASSERT_TRUE(FramesUntil(scene.harness, [&] { return !journal.Empty(); }));
    // The report comes from another thread, so one more frame leaves room for the banner to
    // appear.
    scene.harness.Frame();
    EXPECT_TRUE(ads.IsBannerShown(AdFormat::Banner));
    EXPECT_FALSE(ads.IsBannerShown(AdFormat::RectBanner));
    ads.Hide(AdFormat::Banner);
    EXPECT_FALSE(ads.IsBannerShown(AdFormat::Banner));
    ads.Show(AdFormat::Banner);
    EXPECT_TRUE(ads.IsBannerShown(AdFormat::Banner));
    EXPECT_EQ(ads.Overlay(), nullptr) << "a banner is no full-screen ad";
    // Hide keeps the loaded banner, so Show can bring it back; after Destroy there is nothing left
    // and Show has no effect.
    ads.Destroy(AdFormat::Banner);
    ads.Show(AdFormat::Banner);
    EXPECT_FALSE(ads.IsBannerShown(AdFormat::Banner));
}

TEST_F(SimulatedAdsTest, ARewardedVideoCountsDownInRealTimeEvenWhenTheGameIsSlowedAndEarnsAtTheEnd) {
    LoadAndShow(AdFormat::Rewarded);
    // At this scale a countdown in game time would need 5000 real seconds, so the steps below pass
    // only if it ignores the scale.
    Time::SetTimeScale(0.001f);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"loaded", "opened"}));
    EXPECT_FALSE(ads.IsLoaded(AdFormat::Rewarded)) << "showing uses the ad up";
    EXPECT_EQ(Countdown(), "Reward in 5 s");

    scene.harness.RunFor(4.5);
    // Half a second is left and reads as 1, so the remaining time is rounded up.
    EXPECT_EQ(Countdown(), "Reward in 1 s");
    EXPECT_FALSE(ads.Overlay()->Earned());
    // 4.5 + 0.6 = 5.1 s, just past the 5 s length of the video.
    scene.harness.RunFor(0.6);
    EXPECT_EQ(journal.calls.back(), "earned 7");
    scene.harness.RunFor(3.0);
    ASSERT_NE(ads.Overlay(), nullptr) << "a watched video waits for the player to close it";

    scene.Click(closeButton);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"loaded", "opened", "earned 7", "closed"}));
    EXPECT_EQ(ads.Overlay(), nullptr);
    EXPECT_EQ(scene.harness.Find("SimulatedRewardedAd"), nullptr);
}

TEST_F(SimulatedAdsTest, ClosingARewardedVideoEarlyReportsClosedWithoutEarning) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"close button", [&] { scene.Click(closeButton); }},
        {"Escape", [&] { PressKey(Key::Escape); }},
        {"back key", [&] { PressKey(Key::Back); }},
    };
    for (const auto& [way, close] : ways) {
        // The three ways share one journal and one service, so each must start with an empty list
        // and no overlay left over.
        journal.calls.clear();
        LoadAndShow(AdFormat::Rewarded);
        scene.harness.RunFor(2.0);
        close();
        // Together with the 2 s before closing this makes 7 s, past the 5 s mark, so a countdown
        // still running after the close would show up as an extra "earned 7".
        scene.harness.RunFor(5.0);
        EXPECT_EQ(journal.calls, (std::vector<std::string>{"loaded", "opened", "closed"})) << way;
        EXPECT_EQ(ads.Overlay(), nullptr) << way;
    }
}

TEST_F(SimulatedAdsTest, AShownAdTakesEveryPointerUntilItsCloseButtonIsPressed) {
    // In a corner, away from the ad's own card: the whole screen belongs to the ad.
    Button* beneath = scene.Box("Beneath", {100.0f, 100.0f}, {200.0f, 100.0f})->Owner().AddComponent<Button>();
    auto* counter = scene.root->AddComponent<ClickCounter>();
    beneath->onClick.Add(counter, &ClickCounter::Count);
    // The middle of the button: 100 + 200 / 2 = 200 across and 100 + 100 / 2 = 150 up or down.
    const Vector2 onTheButton{200.0f, 150.0f};

    LoadAndShow(AdFormat::Interstitial);
    scene.Click(onTheButton);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"loaded", "opened"}));
    scene.Click(closeButton);
    EXPECT_EQ(journal.calls.back(), "closed");
    // The same click now counts, which proves that the point was right and that the ad was what
    // held the first click back.
    scene.Click(onTheButton);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(SimulatedAdsTest, OnlyOneAdIsOnScreenAtATimeAndItLivesThroughASceneLoad) {
    SceneManager& scenes = scene.harness.Runtime().Scenes();
    scenes.Register(0, "First", [] { GameObject::Create("FirstRoot"); });
    scenes.Register(1, "Second", [] { GameObject::Create("SecondRoot"); });
    scene.harness.Boot(0);
    LoadAndShow(AdFormat::Rewarded);
    AdJournal other;
    ads.Load(AdFormat::Interstitial, other.Listener());
    // Loading another format is allowed while an ad is on screen; only showing it is refused.
    ASSERT_TRUE(FramesUntil(scene.harness, [&] { return ads.IsLoaded(AdFormat::Interstitial); }));
    ads.Show(AdFormat::Interstitial);
    EXPECT_EQ(other.calls.back(), "failedToShow: another ad is on screen");

    LoadScene(1);
    scene.harness.Frame();
    ASSERT_NE(scene.harness.Find("SecondRoot"), nullptr);
    ASSERT_NE(ads.Overlay(), nullptr);
    EXPECT_TRUE(ads.Overlay()->Owner().ActiveInHierarchy());
    // 5.1 s is longer than the whole video, so the end is reached however many frames the second
    // load took.
    scene.harness.RunFor(5.1);
    EXPECT_EQ(journal.calls.back(), "earned 7") << "the countdown went on through the load";
}

TEST(SimulatedAdsLifetime, ALoadStillUnderWayWhenTheGameEndsReachesNobody) {
    AdJournal journal;
    // The service is created outside the inner scope so that it outlives the first game, and the
    // 50 ms delay keeps the load pending when that game ends.
    SimulatedAdsService ads(SimulatedAdsSettings{.loadSeconds = 0.05});
    {
        testsupport::SceneHarness harness;
        ads.Load(AdFormat::Rewarded, journal.Listener());
    }
    testsupport::SceneHarness next;
    // The timer finishes loads in the order they were asked for, so once this later
    // one is back the first has finished too, while this next game was there to reach.
    AdJournal later;
    ads.Load(AdFormat::Interstitial, later.Listener());
    ASSERT_TRUE(FramesUntil(next, [&] { return !later.Empty(); }));
    next.Frames(2);
    EXPECT_EQ(later.calls, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(journal.calls.empty());
    // The dropped result must not mark the format as loaded for the next game either.
    EXPECT_FALSE(ads.IsLoaded(AdFormat::Rewarded));
}

}  // namespace
}  // namespace engine
