#include "game/shooting/Floater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Floater::OnPhysicsStep(float /*step*/) {
    engine::Rigidbody* body = Owner().GetComponent<engine::Rigidbody>();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Existing();
    if (body == nullptr || world == nullptr || floatHeight <= 0.0f) {
        return;
    }
    // The body's own position: a frame of several steps moves the transform only after the last one.
    const engine::Vector3 actionPoint = body->Position() + GetTransform().Rotation() * buoyancyCentreOffset;
    const float forceFactor = 1.0f - (actionPoint.y - waterLevel) / floatHeight;
    if (forceFactor <= 0.0f) {
        return;
    }
    const engine::Vector3 uplift = world->Gravity() * -(forceFactor - body->Velocity().y * bounceDamp);
    body->AddForceAtPosition(uplift, actionPoint);
}

}  // namespace game
