#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
    // Newtons, acting over the next physics steps of this frame.
    Force,
    // An instant push in newton-seconds; heavier bodies move less.
    Impulse,
    // An instant change of velocity whatever the mass.
    VelocityChange,
};

// Makes its object a simulated body: the collider on the same object is its
// shape, gravity and forces move it, and it drives the object's transform.
// Without a collider it waits, keeping its settings, until one is added.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body is moved by its transform only and pushes others.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    // The share of speed lost each second to air, in 0..1.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    // The centre of mass in world space.
    Vector3 Position() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that fades linearly to nothing at `radius`
    // (no limit when the radius is zero); the push direction is taken from a
    // point `upwardsModifier` below the explosion, which lifts bodies.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Re-enters the world so a changed kind of body takes effect.
    void Rebuild();
    // The simulated body while the world holds one. Opaque so this header
    // stays free of the physics library.
    void* native_ = nullptr;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.0f;
    // A little, so a knocked-over bottle stops spinning in the end.
    float angularDrag_ = 0.05f;
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
