#include "game/shooting/BombImpact.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shooting/TargetBehaviorDerivedExplosives.h"

namespace game {

void BombImpact::Start() {
    // After the explosive has woken, which sets a barrel's full health.
    if (auto* explosive = Owner().GetComponent<TargetBehaviorDerivedExplosives>()) {
        explosive->Health = kHealth;
    }
}

void BombImpact::OnCollisionEnter(const engine::Collision& /*collision*/) { Land(); }

void BombImpact::Update() {
    if (GetTransform().Position().y <= floorHeight) {
        Land();
    }
}

void BombImpact::Land() {
    auto* explosive = Owner().GetComponent<TargetBehaviorDerivedExplosives>();
    if (explosive == nullptr || explosive->HasExploded()) {
        return;
    }
    // A blast that reaches no layer: the flash, the bang and the bomb gone, and every target left standing.
    explosive->layer = 0;
    explosive->ExplodeSphere();
}

}  // namespace game
