/*
 * Runs a hostage that goes down when shot and can be raised again. Dying destroys nothing:
 * colliders go off at once, the animator drops the stand, and the visible part is hidden a second
 * later.
 */
#include "game/shooting/TargetBehaviorDerivedHostage.h"

#include "engine/anim/Animator.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {

void TargetBehaviorDerivedHostage::Awake() {
    BindMethod("HideNow", &TargetBehaviorDerivedHostage::HideNow);
    CollectStandParts();
    Health = 10.0f;
    isTargetHealth = false;
}

void TargetBehaviorDerivedHostage::Die(const std::string& tag) {
    SetCollidersEnabled(false);
    if (bodyAnimator != nullptr) {
        bodyAnimator->SetBool("show", false);
    }
    Invoke("HideNow", 1.0f);
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        level->TargetIsHit(tag, false);
    }
}

void TargetBehaviorDerivedHostage::ShowTarget(float /*delay*/) {
    // A hide still pending from a death less than a second ago would otherwise blank the hostage
    // just raised.
    CancelInvoke("HideNow");
    Health = 10.0f;
    SetCollidersEnabled(true);
    SetStandVisible(true);
    if (bodyAnimator != nullptr) {
        bodyAnimator->SetBool("show", true);
    }
}

void TargetBehaviorDerivedHostage::HideNow() { SetStandVisible(false); }

}  // namespace game
