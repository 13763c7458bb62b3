#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsStepHandler.h"

namespace game {

// Keeps its object's rigid body afloat: below the water it is pushed up, the harder the deeper it lies, and the
// push is braked by its vertical speed so it comes to rest riding the surface. Tuned for a body of mass 1, which
// then floats with its push point at `waterLevel`.
class Floater : public engine::Component, public engine::IPhysicsStepHandler {
public:
    float waterLevel = 0.0f;
    // How deep below the water the push balances gravity.
    float floatHeight = 0.5f;
    float bounceDamp = 0.05f;
    // Where the push acts, from the body's centre (its object's origin when its collider is centred) in its own axes.
    engine::Vector3 buoyancyCentreOffset;

    void OnPhysicsStep(float step) override;
};

}  // namespace game
