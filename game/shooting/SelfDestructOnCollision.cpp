#include "game/shooting/SelfDestructOnCollision.h"

#include "engine/core/Runtime.h"

namespace game {

void SelfDestructOnCollision::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Destroy is safe to ask twice; the first time asked decides.
    engine::Destroy(&Owner(), delay);
}

}  // namespace game
