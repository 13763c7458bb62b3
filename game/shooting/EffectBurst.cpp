/*
 * Fires a list of particle bursts once at the object's place, reusing its particle system or
 * adding one, and leaves that system to remove the object when it has finished.
 */
#include "game/shooting/EffectBurst.h"

#include "engine/core/GameObject.h"

namespace game {

void EffectBurst::Start() {
    auto* particles = Owner().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) {
        particles = Owner().AddComponent<engine::ParticleSystem>();
    }
    particles->SetDestroyWhenFinished(true);
    for (const engine::ParticleBurst& burst : bursts) {
        particles->Emit(burst, GetTransform().Position(), GetTransform().Up());
    }
}

}  // namespace game
