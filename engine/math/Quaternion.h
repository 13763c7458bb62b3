#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees, applied Z, then X, then Y, which is
// the order a first-person look control expects (yaw outermost).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());

    Vector3 EulerAngles() const;
    Quaternion Inverse() const;
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
