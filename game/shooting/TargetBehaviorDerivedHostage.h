#pragma once

#include <string>

#include "game/shooting/TargetBehaviorBase.h"

namespace game {

// A figure the player must spare: a hit on it loses the level. It is never counted and never marked dead, so it
// can stand up again on the next wave.
class TargetBehaviorDerivedHostage : public TargetBehaviorBase {
public:
    void Die(const std::string& tag) override;
    // Stands up at once; hostages appear with the wave, so the delay is not used.
    void ShowTarget(float delay);
    void HideNow();

protected:
    void Awake() override;
};

}  // namespace game
