/*
 * Runs the remote ad switch against a scripted HTTP client and a scripted ad service, moving game
 * time forward by hand. A test prepares a SwitchRun, calls RemoteServerAds::Get() to start the
 * switch, waits for its request, answers it, and then reads the shared ConfigAd value, the log and
 * the count of ads asked for. The base address and package id are static, so they must be set
 * before the switch sends its request. The cases cover a true and a false reply, failed replies
 * with their retries, and addresses that are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "ScriptedAdsService.h"
#include "ScriptedHttpClient.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdsController.h"
#include "game/services/RemoteServerAds.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::HttpReply;

// Sets connected even for an error status, because the server did answer; a 404 or 500 differs
// from Unreachable in that flag.
HttpReply Replied(long status, std::string body) {
    HttpReply reply;
    reply.connected = true;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Fills in only the error text and leaves the rest at the defaults of HttpReply.
HttpReply Unreachable(std::string error) {
    HttpReply reply;
    reply.error = std::move(error);
    return reply;
}

// One run of the game with the switch's services scripted; the harness starts a fresh process.
struct SwitchRun {
    // Members are initialised before this body runs, so the harness is up and both scripted
    // services exist when they are registered.
    explicit SwitchRun(std::string base = "https://ads.example/api/get_app/") {
        testing::UseShippedTuning();
        engine::Services::UseHttp(http);
        engine::Services::UseAds(ads);
        RemoteServerAds::baseUrl = std::move(base);
        RemoteServerAds::packageId = std::string("com.sharpshot.game");
    }

    // Runs until the switch has sent its `count`th request, at most `seconds` of game time.
    bool RequestMade(std::size_t count, double seconds) {
        // The count is the total since the run began, so a caller waiting for a retry passes 2 or
        // 3. If that many were already sent, the condition holds from the start.
        return harness.RunUntil([&] { return http->requested.size() >= count; }, seconds);
    }

    // Declared first and so destroyed last, after the log capture and this struct's own references
    // to the services.
    testsupport::SceneHarness harness;
    engine::LogCapture log;
    std::shared_ptr<engine::ScriptedHttpClient> http = std::make_shared<engine::ScriptedHttpClient>();
    std::shared_ptr<engine::ScriptedAdsService> ads = std::make_shared<engine::ScriptedAdsService>(
        engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true});
};

// Deriving from SwitchRun lets a TEST_F body use its members directly, while tests that loop over
// cases can still create one SwitchRun per case.
class RemoteServerAdsTest : public ::testing::Test, public SwitchRun {};

TEST_F(RemoteServerAdsTest, ATrueReplySwitchesInterstitialsOnAndEveryFourthMenuActionShowsOne) {
    // Replaces the id set by the constructor before the switch exists. The space, slash, question
    // mark and equals sign must come out as %20, %2F, %3F and %3D, which keeps the whole id inside
    // one path segment.
    RemoteServerAds::packageId = std::string("com.sharp shot/game?x=1");
    RemoteServerAds& remote = RemoteServerAds::Get();
    AdsController::Get();
    ASSERT_TRUE(RequestMade(1, 2.0));
    EXPECT_EQ(http->requested[0], "https://ads.example/api/get_app/com.sharp%20shot%2Fgame%3Fx%3D1");
    EXPECT_TRUE(log.Contains("Full API URL: https://ads.example/api/get_app/com.sharp%20shot%2Fgame%3Fx%3D1"));
    EXPECT_FALSE(RemoteServerAds::ConfigAd.Get()) << "off while the request is in flight";

    // The extra member shows that unknown members in the reply do no harm.
    http->Answer(Replied(200, R"({"Ad_Status":true,"other":1})"));
    harness.RunFor(1.0);
    EXPECT_TRUE(RemoteServerAds::ConfigAd.Get());
    EXPECT_EQ(log.Count("Ad_Status fetched from server: True"), 1);

    // Three actions bring the counter to 3 without an ad; the fourth shows one and sets the
    // counter back to 0.
    for (int action = 1; action <= 3; ++action) {
        remote.MenuCounterAd();
    }
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 0);
    remote.MenuCounterAd();
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(remote.MenuBtnCounter, 0);

    // Well beyond the one-minute retry delay, so a request repeated after a success would be
    // counted here.
    harness.RunFor(200.0);
    EXPECT_EQ(http->requested.size(), 1U) << "asked once a run";
}

TEST_F(RemoteServerAdsTest, ARepliedFalseKeepsTheMenuFreeOfInterstitialsWhileItsCounterGrows) {
    RemoteServerAds& remote = RemoteServerAds::Get();
    AdsController::Get();
    ASSERT_TRUE(RequestMade(1, 2.0));
    http->Answer(Replied(200, R"({"Ad_Status":false})"));
    harness.RunFor(1.0);
    EXPECT_TRUE(log.Contains("Ad_Status fetched from server: False"));
    // Eight actions are twice the number that would show an ad with the switch on. The counter
    // runs on to 8 because only a shown ad resets it.
    for (int action = 1; action <= 8; ++action) {
        remote.MenuCounterAd();
    }
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 0);
    EXPECT_EQ(remote.MenuBtnCounter, 8);

    AdsController::Get().ShowRewardedVideoAd(AdsController::kCoinVideoOption);
    harness.Frames(3);
    ASSERT_EQ(ads->ShowRequests(AdFormat::Rewarded), 1);
    EXPECT_EQ(remote.MenuBtnCounter, 0) << "a rewarded video closed starts the menu's count again";
}

// Each of these is a failure: logged, retried a minute later, three attempts in all, and the switch stays off.
TEST(RemoteServerAds, EveryReplyThatIsNotASuccessWithABooleanIsRetriedTwiceThenLeftOff) {
    struct Case {
        const char* what;
        HttpReply reply;
        const char* logged;
    };
    // Both error statuses carry a body that would switch ads on, so the status has to be judged as
    // well as the body.
    const std::vector<Case> cases = {
        {"an error status with a true body", Replied(500, R"({"Ad_Status":true})"), "HTTP status 500"},
        {"a not-found status", Replied(404, R"({"Ad_Status":true})"), "HTTP status 404"},
        {"the value as text", Replied(200, R"({"Ad_Status":"true"})"), "is text, not true/false"},
        {"no such member", Replied(200, R"({"status":true})"), "is nothing, not true/false"},
        {"invalid JSON", Replied(200, R"({"Ad_Status":tru)"), "not valid JSON"},
        {"a connection error", Unreachable("Timeout was reached"), "Timeout was reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case clears the requests, the log and the game state left by the case
        // before.
        SwitchRun run;
        RemoteServerAds::Get();
        for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
            // The limit leaves two seconds beyond the one-minute wait. The first attempt comes
            // much sooner and returns early.
            ASSERT_TRUE(run.RequestMade(attempt, 62.0)) << attempt;
            run.http->Answer(c.reply);
        }
        // Five minutes would hold several more retries, so a count still at 3 shows that the
        // switch has given up.
        run.harness.RunFor(300.0);
        EXPECT_EQ(run.http->requested.size(), 3U);
        EXPECT_FALSE(RemoteServerAds::ConfigAd.Get());
        EXPECT_EQ(run.log.Count("Error fetching ad status"), 3);
        EXPECT_EQ(run.log.Count(c.logged), 3);
        EXPECT_TRUE(run.log.Contains("(attempt 3 of 3)"));
    }
}

TEST_F(RemoteServerAdsTest, ARetryWaitsAMinuteAndASecondAttemptCanStillSwitchOn) {
    RemoteServerAds::Get();
    ASSERT_TRUE(RequestMade(1, 2.0));
    http->Answer(Unreachable("Could not connect to server"));
    // Stops one second short of the delay; the next wait allows three more, so the retry must come
    // between 59 and 62 seconds after the failure.
    harness.RunFor(59.0);
    EXPECT_EQ(http->requested.size(), 1U) << "no retry before a minute has passed";
    ASSERT_TRUE(RequestMade(2, 3.0));
    http->Answer(Replied(200, R"({"Ad_Status":true})"));
    harness.RunFor(1.0);
    EXPECT_TRUE(RemoteServerAds::ConfigAd.Get());
}

TEST(RemoteServerAds, AnAddressThatIsNotHttpsOrNoAddressAsksNothing) {
    for (const char* base : {"http://ads.example/api/get_app/", "ftp://ads.example/", "ads.example/api/", ""}) {
        SCOPED_TRACE(base);
        SwitchRun run(base);
        RemoteServerAds::Get();
        // Long enough for two one-minute retries. One log line and no request show that a refused
        // address is not tried again.
        run.harness.RunFor(130.0);
        EXPECT_TRUE(run.http->requested.empty());
        EXPECT_FALSE(RemoteServerAds::ConfigAd.Get());
        EXPECT_EQ(run.log.Count("remote ad address"), 1);
        EXPECT_FALSE(run.log.Contains("Full API URL"));
    }
}

}  // namespace
}  // namespace game
