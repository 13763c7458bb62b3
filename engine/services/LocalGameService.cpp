/*
 * Keeps a local player's sign-in state in memory, and their name, scores and progress in the
 * preference store. Authenticate settles the name at once; a timer action later marks the player
 * signed in and calls back on the timer's thread. Until then reports are dropped, scores read 0
 * and the achievements screen stays shut. The mutex guards the flag, the name and the view, while
 * the store is used outside it, on the caller's thread.
 */
#include "engine/services/LocalGameService.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

// The account's keys in the save store, apart from the game's own.
constexpr std::string_view kPlayerKey = "GameService.Player";

std::string LeaderboardKey(const std::string& leaderboard) { return "GameService.Leaderboard." + leaderboard; }
std::string AchievementKey(const std::string& achievement) { return "GameService.Achievement." + achievement; }

}  // namespace

void LocalGameService::Authenticate(SignInDone done) {
    if (settings_.fails) {
        timer_.After(settings_.delaySeconds,
                     [done = std::move(done)] { done(std::string("the game service could not be reached")); });
        return;
    }
    // The save store belongs to the main loop, so the account is read and kept here, before the answer's wait.
    PreferenceStore& store = Preferences::Get();
    std::string name = settings_.playerName;
    if (name.empty()) {
        name = store.GetString(kPlayerKey, kDefaultName);
    }
    store.SetString(kPlayerKey, name);
    timer_.After(settings_.delaySeconds, [this, name = std::move(name), done = std::move(done)] {
        {
            // The lock ends before done runs, so a callback that asks IsAuthenticated or UserName
            // does not block on a mutex its own thread holds.
            std::lock_guard lock(mutex_);
            authenticated_ = true;
            userName_ = name;
        }
        done(std::nullopt);
    });
}

bool LocalGameService::IsAuthenticated() const {
    std::lock_guard lock(mutex_);
    return authenticated_;
}

std::string LocalGameService::UserName() const {
    std::lock_guard lock(mutex_);
    return userName_;
}

void LocalGameService::ReportScore(const std::string& leaderboard, int score) {
    if (!IsAuthenticated()) {
        return;
    }
    PreferenceStore& store = Preferences::Get();
    const std::string key = LeaderboardKey(leaderboard);
    store.SetInt(key, std::max(score, store.GetInt(key)));
}

int LocalGameService::Score(const std::string& leaderboard) const {
    return IsAuthenticated() ? Preferences::Get().GetInt(LeaderboardKey(leaderboard)) : 0;
}

void LocalGameService::ReportProgress(const std::string& achievement, float percent) {
    // An infinite report would stay for good, since no later one could exceed it.
    if (!IsAuthenticated() || !std::isfinite(percent)) {
        return;
    }
    PreferenceStore& store = Preferences::Get();
    const std::string key = AchievementKey(achievement);
    // A damaged value (not a number) counts as no progress, so a fresh report mends it.
    const float kept = store.GetFloat(key);
    // Written as a negation because a kept NaN makes every comparison false, so percent > kept
    // would never let a report in. With 40 kept, 30 changes nothing and 55 is stored.
    if (!(percent <= kept)) {
        store.SetFloat(key, percent);
    }
}

void LocalGameService::ShowAchievements() {
    std::shared_ptr<AchievementsView> view;
    {
        std::lock_guard lock(mutex_);
        if (!authenticated_) {
            return;
        }
        // The copy keeps the view alive and lets Open run unlocked, even if UseAchievementsView
        // replaces it meanwhile.
        view = view_;
    }
    if (!view) {
        return;
    }
    std::vector<AchievementState> states;
    const PreferenceStore& store = Preferences::Get();
    for (const std::string& id : settings_.achievements) {
        const float percent = store.GetFloat(AchievementKey(id));
        // Negative values and NaN both fail the test and are shown as 0.
        states.push_back({id, percent >= 0.0f ? percent : 0.0f});
    }
    view->Open(std::move(states));
}

void LocalGameService::UseAchievementsView(std::shared_ptr<AchievementsView> view) {
    std::lock_guard lock(mutex_);
    view_ = std::move(view);
}

}  // namespace engine
