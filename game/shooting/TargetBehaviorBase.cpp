#include "game/shooting/TargetBehaviorBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game {

void TargetBehaviorBase::TakeDamage(float amount, const std::string& tag) {
    Health -= amount;
    if (Health <= 0.0f) {
        Die(tag);
    }
}

void TargetBehaviorBase::Die(const std::string& tag) {
    m_tag = tag;
    if (isTargetHealth) {
        LevelControl::currentTargetsCount.Get() += 1;
    }
    if (LevelManager* level = InstanceOf<LevelManager>()) {
        // An uncounted target is one the bullet-follow camera may still chase, whatever the level's count says.
        level->TargetIsHit(tag, !isTargetHealth);
        level->tutorialGroupID += 1;
    }
}

void TargetBehaviorBase::SetCollidersEnabled(bool enabled) {
    for (engine::Collider* collider : m_Colliders) {
        collider->SetEnabled(enabled);
    }
}

void TargetBehaviorBase::CollectStandParts() {
    // Our stands sit below the target; a stand above it is the older arrangement and still honoured.
    bodyAnimator = Owner().GetComponentInChildren<engine::Animator>(true);
    if (bodyAnimator == nullptr) {
        bodyAnimator = Owner().GetComponentInParent<engine::Animator>();
    }
    const engine::GameObject& stand = bodyAnimator != nullptr ? bodyAnimator->Owner() : Owner();
    m_Colliders = stand.GetComponentsInChildren<engine::Collider>(true);
}

void TargetBehaviorBase::SetStandVisible(bool visible) {
    if (bodyAnimator != nullptr && bodyAnimator->Owner().ChildCount() > 0) {
        bodyAnimator->Owner().GetChild(0)->SetActive(visible);
    }
}

}  // namespace game
