/*
 * Turns the death of an explosive into a single blast that can spread to others. Die leads to
 * ExplodeSphere, which marks itself spent, starts sound and effect, strikes the targets in reach
 * and those mounted below it, then queues its own removal. A target that runs out of health dies
 * inside the loop, so a neighbouring explosive runs its whole blast nested within this one.
 */
#include "game/shooting/TargetBehaviorDerivedExplosives.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shooting/ShootingKit.h"

namespace game {

void TargetBehaviorDerivedExplosives::Awake() { Health = kFullHealth; }

// The base Die is not called, so the explosive adds nothing to the target count. The layer changes
// first because blasts nested in ExplodeSphere run their own layer-filtered searches.
void TargetBehaviorDerivedExplosives::Die(const std::string& /*tag*/) {
    Owner().SetLayer(0);
    ExplodeSphere();
}

void TargetBehaviorDerivedExplosives::ExplodeSphere() {
    // Marked before the blast: two explosives in each other's reach would otherwise set each other off forever.
    if (exploded_) {
        return;
    }
    exploded_ = true;
    isDead = true;

    ShootingKit& kit = ShootingKit::Get();
    kit.PlayRandom(kit.impactSource, kit.explosionClips, 0.0f);
    const engine::Vector3 centre = GetTransform().Position();
    engine::GameObject* effect = nullptr;
    if (kit.explosion) {
        effect = kit.explosion.Instantiate(nullptr);
        effect->GetTransform().SetPosition(centre);
        effect->GetTransform().SetRotation(GetTransform().Rotation());
    }

    // Each target takes the blast once, however many of its colliders lie inside it; the first collider found
    // gives the tag it dies with.
    std::vector<TargetBehaviorBase*> struck;
    std::vector<engine::Rigidbody*> pushed;
    auto strike = [&](TargetBehaviorBase* target, const std::string& tag) {
        if (target == nullptr || target == this || target->isDead ||
            std::find(struck.begin(), struck.end(), target) != struck.end()) {
            return;
        }
        struck.push_back(target);
        // With the default numbers a barrel sets off its neighbour: health 20 less damage 20 is 0,
        // which already counts as dead.
        target->Health -= static_cast<float>(Damage);
        if (target->Health <= 0.0f) {
            target->Die(tag);
        }
    };
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, blastRadius, layer)) {
        const engine::GameObject& object = collider->Owner();
        TargetBehaviorBase* target = object.GetComponent<TargetBehaviorBase>();
        if (target == nullptr && !object.CompareTag("Untagged")) {
            target = object.GetComponentInParent<TargetBehaviorBase>();
        }
        strike(target, object.Tag());
        engine::Rigidbody* body = collider->AttachedRigidbody();
        // A body with several colliders in reach is pushed once; otherwise the force would add up
        // per collider. Bodies without a target are pushed as well.
        if (body != nullptr && std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
            pushed.push_back(body);
            body->AddExplosionForce(kBlastForce, centre, blastRadius, 0.5f);
        }
    }
    // Targets mounted on the explosive are struck whatever their layer or distance. Those the
    // search already found are in `struck` and take no second hit.
    for (TargetBehaviorBase* inner : Owner().GetComponentsInChildren<TargetBehaviorBase>(true)) {
        strike(inner, inner->Owner().Tag());
    }

    if (effect != nullptr) {
        engine::Destroy(effect, 2.0f);
    }
    engine::Destroy(&Owner());
}

}  // namespace game
