#pragma once

#include <string>
#include <vector>

#include "game/shooting/TargetBehaviorBase.h"

namespace engine {
class Collider;
}

namespace game {

// One scoring ring of a paper target.
struct TargetRanges {
    engine::Collider* collider = nullptr;
    int score = 0;
};

// A paper target on a stand: it stands up and lies down when the level set-up says so, and tells the level
// which ring a shot struck before the hit is reported.
class TargetBehaviorDerivedTarget : public TargetBehaviorBase {
public:
    static constexpr float kFullHealth = 10.0f;

    // Sorted by score, lowest first, when the target wakes.
    std::vector<TargetRanges> targetRanges;
    bool hideOnStart = false;

    void Die(const std::string& tag) override;
    // Writes the struck ring's score into the level's current hit score; a collider of no ring leaves it.
    void GetHitData(const engine::Collider* collider);
    // Only counted targets ever stand up.
    void ShowTarget(float delay);
    // Stands up at once, alive and whole, and cancels a lie-down still pending from an earlier hide.
    void ShowNow();
    // Colliders off and the stand folds now; the board disappears after `delay` whole seconds.
    void HideTarget(float delay);
    void HideNow();
    // Up and open to shots: from the start unless it waits to be shown, from a show until its fall.
    bool IsStanding() const { return standing_; }

protected:
    void Awake() override;

private:
    bool standing_ = true;
};

}  // namespace game
