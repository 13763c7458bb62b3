/*
 * Queues the owner's destruction on enabling; zero counts, negatives do not.
 */
#include "game/shooting/SelfDestructAuto.h"

#include "engine/core/Runtime.h"

namespace game {

void SelfDestructAuto::OnEnable() {
    if (lifeTime >= 0.0f) {
        engine::Destroy(&Owner(), lifeTime);
    }
}

}  // namespace game
