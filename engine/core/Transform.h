#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Runtime;

// Position, rotation and scale of an object relative to its parent. World
// values are derived from the parent chain on demand: scenes here are small
// and shallow, so caching would cost more in bookkeeping than it saves. What
// does keep world values (the physics world) asks for a change stamp instead.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        Changed();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        Changed();
    }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        Changed();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Rotate(const Vector3& localDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(localDegrees)); }

    // Change stamps, which only go up. A world value worked out when Now() was S still holds while WorldStamp()
    // is at most S: it moves on whenever this transform, one above it, or its place in the tree changes.
    static std::uint64_t Now() { return clock_; }
    std::uint64_t WorldStamp() const;

private:
    friend class Runtime;

    const Transform* ParentTransform() const;
    // Also for a move to another parent, which changes the world values but not the local ones.
    void Changed() { changed_ = ++clock_; }

    GameObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    std::uint64_t changed_ = 0;
    static inline std::uint64_t clock_ = 0;
};

}  // namespace engine
