#pragma once

#include <optional>
#include <string>

#include "engine/core/ProcessStatics.h"
#include "game/catalogue/TimedRewardRules.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// The reward for playing a while: once a run has lasted its set real time, its coins can be claimed, once per run.
// Real time is the clock's monotonic time, so neither the bullet camera's slow motion, a pause nor a change of the
// device's date moves it; nothing is stored, every start of the game begins a new count.
class PlayTimeReward {
public:
    // The start-up marks when the run began; a later call changes nothing.
    static void MarkRunStart();

    explicit PlayTimeReward(PlayTimeRules rules);

    // Whether the game offers the reward at all (its rules were read).
    bool Offered() const;
    // Real seconds left until it can be claimed, 0 once it can.
    double SecondsLeft() const;
    // From less than a second left on, as the countdown then reads 00:00.
    bool Claimable() const;
    // The time left as the countdown shows it, mm:ss, whole seconds cut off: 00:00 exactly when it can be claimed.
    std::string CountdownText() const;
    bool Claimed() const;
    // Pays the coins once per run; false when it cannot be claimed or has been.
    bool Claim(engine::PreferenceStore& prefs);
    int Coins() const { return rules_.coins; }
    double Seconds() const { return rules_.seconds; }

private:
    static inline engine::ProcessStatic<std::optional<double>> runStart_{};

    PlayTimeRules rules_;
};

}  // namespace game
