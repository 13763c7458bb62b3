/*
 * Holds a body's settings and motion, and passes changes on to the Bullet body in native_ while
 * there is one. The physics world sets and clears that pointer: it builds the Bullet body from the
 * fields here and saves both velocities back into them on removal. Without a native body the
 * setters only store their values for the next build. Changes that should move a resting body also
 * wake it, as Bullet does not simulate sleeping ones.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet reads a mass of zero as "static": a body always weighs something.
constexpr float kMinimumMass = 1e-4f;

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    // A kinematic body has mass zero in Bullet, so the new mass is only stored until it is rebuilt
    // as a dynamic one. For a dynamic body the inertia depends on the mass and is worked out again
    // with it.
    if (auto* body = static_cast<btRigidBody*>(native_); body != nullptr && !isKinematic_) {
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body->setMassProps(mass_, inertia);
        body->updateInertiaTensor();
    }
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (auto* body = static_cast<btRigidBody*>(native_)) {
        const PhysicsWorld* world = PhysicsWorld::Existing();
        const int flags = body->getFlags();
        body->setFlags(use ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        // The flag only stops the world from assigning its gravity; the body would go on applying
        // the value it already has, so that is zeroed too.
        body->setGravity(use && world != nullptr ? ToBullet(world->Gravity()) : btVector3(0, 0, 0));
        body->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic != isKinematic_) {
        isKinematic_ = kinematic;
        // Mass, collision flags and activation state are chosen when the Bullet body is built, so
        // the switch takes a rebuild.
        Rebuild();
    }
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    if (auto* body = static_cast<btRigidBody*>(native_)) {
        body->setDamping(drag_, angularDrag_);
    }
}

Vector3 Rigidbody::Velocity() const {
    const auto* body = static_cast<const btRigidBody*>(native_);
    // While the body is simulated velocity_ may be out of date, since it is not refreshed after
    // each step.
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (auto* body = static_cast<btRigidBody*>(native_)) {
        body->setLinearVelocity(ToBullet(velocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const auto* body = static_cast<const btRigidBody*>(native_);
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : angularVelocity_;
}

Vector3 Rigidbody::Position() const {
    const auto* body = static_cast<const btRigidBody*>(native_);
    // The centre of mass sits at the collider's centre, so with an offset collider this differs
    // from the object's own position.
    return body != nullptr ? FromBullet(body->getCenterOfMassPosition()) : GetTransform().Position();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    auto* body = static_cast<btRigidBody*>(native_);
    if (body == nullptr) {
        // Not simulated yet: an instant push still counts once the body enters the world.
        if (mode == ForceMode::Impulse) {
            // An impulse of 6 on a mass of 2 adds 3 to the stored velocity. A plain Force is
            // dropped here, as there is no step for it to act over.
            velocity_ += force / mass_;
        } else if (mode == ForceMode::VelocityChange) {
            velocity_ += force;
        }
        return;
    }
    if (isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            // Bullet gathers forces until the world clears them after a fixed step, so a lasting
            // push has to be added again for each step.
            body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force));
            break;
    }
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    auto* body = static_cast<btRigidBody*>(native_);
    if (body == nullptr || isKinematic_) {
        // Without a dynamic body there is no spin to give, so the offset is ignored and AddForce
        // settles what is kept.
        AddForce(force, mode);
        return;
    }
    // Bullet takes the point of application relative to the centre of mass, in world axes.
    const btVector3 arm = ToBullet(position) - body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body->applyForce(ToBullet(force), arm);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(ToBullet(force), arm);
            break;
        case ForceMode::VelocityChange:
            // Multiplying by the mass cancels Bullet's division, so the linear velocity changes by
            // exactly `force`; the spin still depends on the inertia.
            body->applyImpulse(ToBullet(force) * mass_, arm);
            break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    auto* body = static_cast<btRigidBody*>(native_);
    // Unlike an impulse in AddForce, a torque on a body not yet simulated is not stored.
    if (body == nullptr || isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(ToBullet(torque));
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque));
            break;
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = Position();
    const float distance = Vector3::Distance(centre, position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // The push fades linearly to nothing at the edge: at distance 4 of radius 10 it keeps 0.6 of
    // its force. A radius of zero or less means full force at any distance.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the source tilts the push upwards; the falloff still uses the real position.
    const Vector3 source = position - Vector3::Up() * upwardsModifier;
    AddForce((centre - source).Normalized() * (force * falloff), mode);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->AttachBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->DetachBody(*this);
    }
}

void Rigidbody::Rebuild() {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world != nullptr && IsActiveAndEnabled()) {
        // The order matters: AttachBody does nothing while native_ is set, and detaching clears
        // it. The velocities are saved on the way out and given to the new body.
        world->DetachBody(*this);
        world->AttachBody(*this);
    }
}

}  // namespace engine
