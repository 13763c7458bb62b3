/*
 * Checks signing in to a local game service, keeping scores and achievement percentages, and
 * showing them through a view. The services of one test share an in-memory preference store, so a
 * second service plays the part of a later run that finds what the first one saved. Sign-in
 * answers on another thread, so each test waits for it before reading any signed-in state.
 */
#include "engine/services/LocalGameService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ProcessStatics.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

class LocalGameServiceTest : public ::testing::Test {
protected:
    LocalGameServiceTest() {
        ProcessStatics::ResetAll();
        Preferences::Use(std::make_unique<MemoryPreferenceStore>());
    }
    ~LocalGameServiceTest() override { ProcessStatics::ResetAll(); }
};

// Signs in and waits for the answer, which comes on the service's own thread.
GameServiceError SignIn(GameService& service) {
    // The callback shares ownership of the promise because get() can return while set_value is
    // still finishing on the other thread.
    auto answered = std::make_shared<std::promise<GameServiceError>>();
    std::future<GameServiceError> result = answered->get_future();
    service.Authenticate([answered](const GameServiceError& error) { answered->set_value(error); });
    // An ASSERT macro returns without a value, so a function with a result has to use EXPECT.
    EXPECT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    return result.get();
}

LocalGameServiceSettings Settings(std::string name, bool fails = false) {
    return {.playerName = std::move(name), .fails = fails, .delaySeconds = 0.0, .achievements = {"first", "second"}};
}

class Recorder final : public AchievementsView {
public:
    // Each opening is a separate entry, so the size of shown counts how often a screen opened.
    void Open(std::vector<AchievementState> achievements) override { shown.push_back(std::move(achievements)); }
    std::vector<std::vector<AchievementState>> shown;
};

TEST_F(LocalGameServiceTest, SignsInWithTheConfiguredNameOrTheOneItKeptAndAFailureSignsNobodyIn) {
    LocalGameService failing(Settings("Ace", true));
    EXPECT_TRUE(SignIn(failing).has_value());
    EXPECT_FALSE(failing.IsAuthenticated());
    EXPECT_EQ(failing.UserName(), "");

    // The failed sign-in above must not have kept "Ace", or this service with no name of its own
    // would find it instead of the default.
    LocalGameService firstRun(Settings(""));
    EXPECT_FALSE(SignIn(firstRun).has_value());
    EXPECT_TRUE(firstRun.IsAuthenticated());
    EXPECT_EQ(firstRun.UserName(), LocalGameService::kDefaultName);

    LocalGameService named(Settings("Ace"));
    EXPECT_FALSE(SignIn(named).has_value());
    EXPECT_EQ(named.UserName(), "Ace");
    LocalGameService laterRun(Settings(""));
    EXPECT_FALSE(SignIn(laterRun).has_value());
    EXPECT_EQ(laterRun.UserName(), "Ace") << "the account kept from the last sign-in";
}

TEST_F(LocalGameServiceTest, ScoresAndAchievementsAreKeptInTheSaveOnlyWhileSignedInAndNeverGoBack) {
    LocalGameService service(Settings("Ace"));
    auto view = std::make_shared<Recorder>();
    service.UseAchievementsView(view);
    service.ReportScore("board", 500);
    service.ReportProgress("first", 150.0f);
    service.ShowAchievements();
    EXPECT_TRUE(view->shown.empty()) << "nobody signed in: every report is dropped, no screen opens";

    ASSERT_FALSE(SignIn(service).has_value());
    // Zero shows that the 500 reported before sign-in was dropped, not queued for later.
    EXPECT_EQ(service.Score("board"), 0);
    service.ReportScore("board", 500);
    service.ReportScore("board", 200);
    // 150 is enough to unlock "second" and the later 20 does not lower it, while "first" stays at
    // 40 because the NaN is ignored.
    service.ReportProgress("second", 150.0f);
    service.ReportProgress("second", 20.0f);
    service.ReportProgress("first", 40.0f);
    service.ReportProgress("first", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(service.Score("board"), 500);

    // Another run's service finds the same account in the save.
    LocalGameService nextRun(Settings("Ace"));
    nextRun.UseAchievementsView(view);
    ASSERT_FALSE(SignIn(nextRun).has_value());
    EXPECT_EQ(nextRun.Score("board"), 500);
    nextRun.ShowAchievements();
    // Both services share this view, so one entry also confirms that the call before sign-in
    // opened nothing.
    ASSERT_EQ(view->shown.size(), 1u);
    const std::vector<AchievementState>& states = view->shown.front();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].id, "first");
    EXPECT_FLOAT_EQ(states[0].percent, 40.0f);
    EXPECT_FALSE(states[0].Unlocked());
    EXPECT_EQ(states[1].id, "second");
    EXPECT_TRUE(states[1].Unlocked());
}

}  // namespace
}  // namespace engine
