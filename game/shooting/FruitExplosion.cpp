#include "game/shooting/FruitExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FruitExplosion::Start() {
    if (auto* body = Owner().GetComponent<engine::Rigidbody>()) {
        body->AddForceAtPosition(engine::Vector3::Forward() * kPush, GetTransform().Position());
    }
    engine::Destroy(&Owner(), Wait);
}

}  // namespace game
