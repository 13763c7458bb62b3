#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace game {

// A launched bomb bursts where it lands, on whatever it strikes or at the ground, and its own burst harms no
// target: only a bomb the player shoots in the air blows up what is near it, so a bomb never scores by itself nor
// takes away a target the level still needs.
class BombImpact : public engine::Component, public engine::ICollisionHandler {
public:
    // One hit of any gun bursts a bomb in the air.
    static constexpr float kHealth = 1.0f;

    // The height of the ground (or water) it bursts on if it strikes nothing before.
    float floorHeight = 0.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Land();
};

}  // namespace game
