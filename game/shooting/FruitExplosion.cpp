/*
 * Gives a shot fruit's pieces one push along the world's forward axis and sets their removal.
 * Without a rigid body there is no push, but the object still goes after Wait seconds.
 */
#include "game/shooting/FruitExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/GameData.h"

namespace game {

FruitExplosion::FruitExplosion() : Wait(GameData::Current().effects.fruitLifeTime) {}

void FruitExplosion::Start() {
    if (auto* body = Owner().GetComponent<engine::Rigidbody>()) {
        body->AddForceAtPosition(engine::Vector3::Forward() * GameData::Current().effects.fruitPush,
                                 GetTransform().Position());
    }
    engine::Destroy(&Owner(), Wait);
}

}  // namespace game
