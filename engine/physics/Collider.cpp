#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    // A trigger has no contact response, which Bullet fixes when the object enters the world.
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && IsActiveAndEnabled()) {
        world->RemoveCollider(*this);
        world->AddCollider(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const { return Owner().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveCollider(*this);
    }
}

}  // namespace engine
