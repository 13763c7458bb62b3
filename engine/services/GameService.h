#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The error a sign-in ended with; none when it went well.
using GameServiceError = std::optional<std::string>;
// Called once a sign-in is over. It may come on a thread of the service's own.
using SignInDone = std::function<void(const GameServiceError&)>;

// One achievement as the service keeps it: the progress reported for it, in percent; 100 or more unlocks it.
struct AchievementState {
    std::string id;
    float percent = 0.0f;

    bool Unlocked() const { return percent >= 100.0f; }
};

// Draws the achievements screen for a service that has none of its own (the desktop).
class AchievementsView {
public:
    virtual ~AchievementsView() = default;
    virtual void Open(std::vector<AchievementState> achievements) = 0;
};

// The platform's online game service: signs the local player in, keeps their leaderboard scores and achievements
// and shows the achievements screen. Reports made while nobody is signed in are dropped, as the platform drops them.
class GameService {
public:
    virtual ~GameService() = default;

    // Never answers inside the call.
    virtual void Authenticate(SignInDone done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's name; empty while nobody is signed in.
    virtual std::string UserName() const = 0;

    // The leaderboard keeps the best score it was sent.
    virtual void ReportScore(const std::string& leaderboard, int score) = 0;
    // The best score on the leaderboard; 0 when it has none or nobody is signed in.
    virtual int Score(const std::string& leaderboard) const = 0;
    // Progress never goes back: a lower report than the one kept changes nothing.
    virtual void ReportProgress(const std::string& achievement, float percent) = 0;
    virtual void ShowAchievements() = 0;
    // Where a service without a screen of its own shows the achievements; a phone's library ignores it.
    virtual void UseAchievementsView(std::shared_ptr<AchievementsView> view) = 0;
};

}  // namespace engine
