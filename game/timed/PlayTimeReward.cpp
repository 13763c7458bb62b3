/*
 * Measures real time from a start mark and pays coins once the configured length has passed.
 * SecondsLeft is the single source for both the countdown text and the claim test, so the two
 * agree. The mark and the claimed flag are static, so every object of this type shares them.
 */
#include "game/timed/PlayTimeReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "game/core/PlayerProgress.h"
#include "game/core/TopCanvas.h"

namespace game {
namespace {

double RealNow() { return engine::Clock::Current().MonotonicSeconds(); }

}  // namespace

void PlayTimeReward::MarkRunStart() {
    if (!runStart_->has_value()) {
        runStart_ = RealNow();
    }
}

PlayTimeReward::PlayTimeReward(PlayTimeRules rules) : rules_(rules) {}

bool PlayTimeReward::Offered() const { return rules_.seconds > 0.0; }

double PlayTimeReward::SecondsLeft() const {
    // A scene run without the start-up counts from its first look.
    MarkRunStart();
    // With 300 seconds set and a start at 10, a clock of 250 leaves 60; at 400 the result would be
    // -90 and is held at 0.
    return std::max(0.0, rules_.seconds - (RealNow() - runStart_->value()));
}

// Offered has to be tested too: with 0 seconds configured nothing is left to wait for, and the
// reward would count as ready.
bool PlayTimeReward::Claimable() const { return Offered() && !Claimed() && SecondsLeft() < 1.0; }

std::string PlayTimeReward::CountdownText() const {
    const int whole = static_cast<int>(std::floor(SecondsLeft()));
    char text[16];
    // 125.7 seconds left become 125 and read 02:05.
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

bool PlayTimeReward::Claimed() const { return TopCanvas::playTimeRewarded; }

bool PlayTimeReward::Claim(engine::PreferenceStore& prefs) {
    if (!Claimable()) {
        return false;
    }
    // Set before paying, so a further call finds the reward claimed.
    TopCanvas::playTimeRewarded = true;
    {
        const engine::PreferenceTransaction transaction(prefs);
        AddCoins(prefs, rules_.coins);
    }
    engine::Log::Info("Play-time reward: paid " + std::to_string(rules_.coins) + " coins");
    return true;
}

}  // namespace game
