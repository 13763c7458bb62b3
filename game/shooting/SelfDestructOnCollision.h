#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace game {

// Goes `delay` seconds after its object first bumps into anything: a dropped bomb, a thrown piece.
class SelfDestructOnCollision : public engine::Component, public engine::ICollisionHandler {
public:
    float delay = 5.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
