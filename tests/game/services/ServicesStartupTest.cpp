/*
 * Checks how the ad controller, the analytics manager and the remote ad switch come into being,
 * and that each exists once. The fixture registers the game's scenes and a recording analytics
 * service before a test boots a scene, so events sent during start-up are captured. The tests then
 * return to the first scene, add extra copies by hand, create the manager on demand, and replace
 * the recorder with a service that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "RecordingAnalyticsService.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteServerAds.h"

namespace game {
namespace {

// Counts root objects carrying a T. Roots already marked for destruction are left out, since they
// can still be listed until they are removed.
template <class T>
int RootsWith(const engine::Runtime& runtime) {
    int count = 0;
    for (const auto& root : runtime.Roots()) {
        count += root->GetComponent<T>() != nullptr && !root->IsDestroying() ? 1 : 0;
    }
    return count;
}

class ServicesStartupTest : public ::testing::Test {
protected:
    ServicesStartupTest() {
        SetUpGame(harness.Runtime().Scenes());
        // Must come before a test calls Boot, or the start-up event would go to another service.
        engine::Services::UseAnalytics(analytics);
    }

    testsupport::SceneHarness harness;
    std::shared_ptr<engine::RecordingAnalyticsService> analytics =
        std::make_shared<engine::RecordingAnalyticsService>();
};

TEST_F(ServicesStartupTest, TheStartUpCreatesOneAdControllerAndOneAnalyticsManagerForTheWholeRun) {
    harness.Boot(GetBuildIndex(GameMap::Splash));
    harness.Frame();
    AdsController* ads = InstanceOf<AdsController>();
    AnalyticsManager* manager = InstanceOf<AnalyticsManager>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"T1_Splash"});

    // Waits for the splash scene to move on by itself, then loads it again, so its start-up work
    // runs a second time with the first instances still alive.
    ASSERT_TRUE(harness.RunUntil([&] { return harness.Runtime().Scenes().ActiveSceneIndex() == 1; }, 10.0));
    engine::LoadScene(GetBuildIndex(GameMap::Splash));
    harness.Frames(2);
    // Comparing addresses shows that the first instance was kept; a count of one would also fit a
    // replacement.
    EXPECT_EQ(InstanceOf<AdsController>(), ads);
    EXPECT_EQ(InstanceOf<AnalyticsManager>(), manager);
    EXPECT_EQ(RootsWith<AdsController>(harness.Runtime()), 1);
    EXPECT_EQ(RootsWith<AnalyticsManager>(harness.Runtime()), 1);
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"T1_Splash"}) << "one start-up event a run";

    // Placed by hand, a second copy removes itself.
    engine::GameObject::Create("SecondAds")->AddComponent<AdsController>();
    engine::GameObject::Create("SecondAnalytics")->AddComponent<AnalyticsManager>();
    // Two switches are added, so at least one has to remove itself even if none was there before.
    engine::GameObject::Create("SecondSwitch")->AddComponent<RemoteServerAds>();
    engine::GameObject::Create("ThirdSwitch")->AddComponent<RemoteServerAds>();
    harness.Frame();
    EXPECT_EQ(RootsWith<AdsController>(harness.Runtime()), 1);
    EXPECT_EQ(RootsWith<AnalyticsManager>(harness.Runtime()), 1);
    EXPECT_EQ(RootsWith<RemoteServerAds>(harness.Runtime()), 1);
    EXPECT_FALSE(RemoteServerAds::ConfigAd.Get()) << "the switch reads as off until the game has asked";
}

TEST_F(ServicesStartupTest, AManagerCreatedOutsideTheStartUpSendsEventsByTheirExactNames) {
    // Booting the main menu directly passes over the splash scene, so the list below holds no
    // start-up event.
    harness.Boot(GetBuildIndex(GameMap::MainMenu));
    AnalyticsManager::Send("Level_Start12");
    AnalyticsManager::Get().LogEvent("Level_Comp12", {{"stars", 3}});
    harness.Frames(2);
    // Guards the index on the next line, which needs a second event.
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"Level_Start12", "Level_Comp12"}));
    EXPECT_EQ(analytics->events[1].params, (engine::AnalyticsParams{{"stars", 3}}));
}

// Throws on each event, standing for a service that fails inside the call.
class BrokenAnalytics : public engine::AnalyticsService {
public:
    void LogEvent(const std::string&, const engine::AnalyticsParams&) override {
        throw std::runtime_error("service down");
    }
};

TEST_F(ServicesStartupTest, AFailingAnalyticsServiceNeverStopsTheGame) {
    // Takes the place of the fixture's recorder for this test only.
    engine::Services::UseAnalytics(std::make_shared<BrokenAnalytics>());
    engine::LogCapture log;
    AnalyticsManager::Send("Level_Fail3");
    EXPECT_TRUE(log.Lines().empty()) << "the manager swallows it silently";
    // The same failure through the ad controller leaves exactly one warning, where the manager
    // left no line.
    AdsController::Get().LogEvent("Level_Fail3");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"warning: Analytic issue"});
}

}  // namespace
}  // namespace game
