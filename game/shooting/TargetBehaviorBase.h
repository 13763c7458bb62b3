#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// Everything the player can shoot: a health value that shots and blasts wear down, and a death that each kind
// stages its own way before reporting the struck collider's tag to the level controller.
class TargetBehaviorBase : public engine::Component {
public:
    // Switched on and off as the target stands up and lies down.
    std::vector<engine::Collider*> m_Colliders;
    engine::Animator* bodyAnimator = nullptr;
    bool isDead = false;
    // Counted targets make up the level's tally; uncounted ones score but never count.
    bool isTargetHealth = true;
    float Health = 10.0f;
    // The tag of the last fatal hit.
    std::string m_tag;

    engine::Animator* BodyAnimator() const { return bodyAnimator; }

    void TakeDamage(float amount, const std::string& tag);
    // The steps every kind shares: count the target, report the hit, move the tutorial on. Kinds override it to
    // stage their own death first.
    virtual void Die(const std::string& tag);

protected:
    void SetCollidersEnabled(bool enabled);
    // Takes the stand's animator from below this object (or else above it), and every collider below the stand,
    // inactive ones too.
    void CollectStandParts();
    // The stand's first child carries what is seen; lying down hides it.
    void SetStandVisible(bool visible);
};

}  // namespace game
