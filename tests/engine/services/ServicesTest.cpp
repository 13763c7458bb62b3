/*
 * Checks that the shared access point gives simulated ads and logged analytics until other
 * services are chosen, and simulated ads again after a reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingAnalyticsService.h"
#include "ScriptedAdsService.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdsService.h"

namespace engine {
namespace {

TEST(Services, WithoutAChoiceAdsAreSimulatedAndAnalyticsGoToTheLogUntilAFreshStart) {
    ProcessStatics::ResetAll();
    LogCapture log;
    EXPECT_NE(dynamic_cast<SimulatedAdsService*>(&Services::Ads()), nullptr);
    Services::Analytics().LogEvent("Level_Comp12", {{"stars", 3}, {"coins", 40}});
    // Stars were passed first, yet coins lead in the log line, so the caller's order does not
    // decide the output.
    EXPECT_TRUE(log.Contains("analytics event Level_Comp12 coins=40 stars=3"));

    auto ads = std::make_shared<ScriptedAdsService>();
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    Services::UseAds(ads);
    Services::UseAnalytics(analytics);
    EXPECT_EQ(&Services::Ads(), ads.get());
    Services::Analytics().LogEvent("Level_Start1", {});
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"Level_Start1"});

    ProcessStatics::ResetAll();
    EXPECT_NE(dynamic_cast<SimulatedAdsService*>(&Services::Ads()), nullptr);
    // The count of one is this test's own pointer, so the reset must have released the copy held
    // by Services.
    EXPECT_EQ(ads.use_count(), 1) << "a fresh start lets go of the chosen services";
}

}  // namespace
}  // namespace engine
