#include "game/shooting/TargetBehaviorDerivedTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {

void TargetBehaviorDerivedTarget::Awake() {
    BindMethod("ShowNow", &TargetBehaviorDerivedTarget::ShowNow);
    BindMethod("HideNow", &TargetBehaviorDerivedTarget::HideNow);
    std::stable_sort(targetRanges.begin(), targetRanges.end(),
                     [](const TargetRanges& a, const TargetRanges& b) { return a.score < b.score; });
    CollectStandParts();
    Health = kFullHealth;
    if (hideOnStart && isTargetHealth) {
        standing_ = false;
        SetCollidersEnabled(false);
        if (bodyAnimator != nullptr) {
            bodyAnimator->SetBool("show", false);
        }
        HideNow();
    }
}

void TargetBehaviorDerivedTarget::Die(const std::string& tag) {
    if (!isDead) {
        isDead = true;
        if (isTargetHealth) {
            HideTarget(1.0f);
        }
    } else if (isTargetHealth) {
        // A counted target is down already: another ring of it caught in the same blast, or a second bullet
        // through a board that is folding away, must not count it twice.
        return;
    }
    TargetBehaviorBase::Die(tag);
}

void TargetBehaviorDerivedTarget::GetHitData(const engine::Collider* collider) {
    LevelManager* level = InstanceOf<LevelManager>();
    if (level == nullptr) {
        return;
    }
    for (const TargetRanges& ring : targetRanges) {
        if (ring.collider == collider) {
            level->tempScore = ring.score;
        }
    }
}

void TargetBehaviorDerivedTarget::ShowTarget(float delay) {
    if (isTargetHealth) {
        Invoke("ShowNow", delay);
    }
}

void TargetBehaviorDerivedTarget::ShowNow() {
    // A hide queued by the last fall would otherwise make the board vanish while it can still be shot.
    CancelInvoke("HideNow");
    isDead = false;
    standing_ = true;
    Health = kFullHealth;
    SetCollidersEnabled(true);
    SetStandVisible(true);
    if (bodyAnimator != nullptr) {
        bodyAnimator->SetBool("show", true);
    }
}

void TargetBehaviorDerivedTarget::HideTarget(float delay) {
    standing_ = false;
    SetCollidersEnabled(false);
    if (bodyAnimator != nullptr) {
        bodyAnimator->SetBool("show", false);
    }
    Invoke("HideNow", std::floor(delay));
}

void TargetBehaviorDerivedTarget::HideNow() { SetStandVisible(false); }

}  // namespace game
