#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/BackgroundTimer.h"
#include "engine/services/GameService.h"

namespace engine {

struct LocalGameServiceSettings {
    // The name the player signs in with; empty takes the one of the last sign-in kept in the save store.
    std::string playerName;
    // Every sign-in fails, as without a connection or an account.
    bool fails = false;
    // How long a sign-in takes before its answer comes, on the timer's thread.
    double delaySeconds = 0.3;
    // The achievements the game has, in the order the achievements screen lists them.
    std::vector<std::string> achievements;
};

// The desktop's game service: a local account whose scores and achievements live in the save store, so they are
// kept from run to run like a player's account.
class LocalGameService final : public GameService {
public:
    // The name of a player who never gave one.
    static constexpr const char* kDefaultName = "Player";

    explicit LocalGameService(LocalGameServiceSettings settings = {}) : settings_(std::move(settings)) {}

    void Authenticate(SignInDone done) override;
    bool IsAuthenticated() const override;
    std::string UserName() const override;
    void ReportScore(const std::string& leaderboard, int score) override;
    int Score(const std::string& leaderboard) const override;
    void ReportProgress(const std::string& achievement, float percent) override;
    void ShowAchievements() override;
    void UseAchievementsView(std::shared_ptr<AchievementsView> view) override;

private:
    const LocalGameServiceSettings settings_;
    mutable std::mutex mutex_;
    bool authenticated_ = false;
    std::string userName_;
    std::shared_ptr<AchievementsView> view_;
    // Last, so it stops before anything its actions touch goes.
    BackgroundTimer timer_;
};

}  // namespace engine
