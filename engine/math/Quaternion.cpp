/*
 * Does the rotation maths by converting to glm types, letting glm compute, and converting back, so
 * callers of Quaternion never handle glm types. Euler and EulerAngles build and take apart the
 * same Y-X-Z matrix, so a change of order in one needs the same change in the other.
 */
#include "engine/math/Quaternion.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {
namespace {

// glm's constructor takes w first, while Quaternion's braces take it last.
glm::quat ToGlm(const Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(const Vector3& v) { return {v.x, v.y, v.z}; }

// fmod keeps the sign of its input, so a negative remainder needs one more turn: -450 leaves -90,
// then gives 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
    const glm::mat4 rotation =
        glm::eulerAngleYXZ(glm::radians(degrees.y), glm::radians(degrees.x), glm::radians(degrees.z));
    return FromGlm(glm::quat_cast(rotation));
}

// forward must not be zero, since normalize divides by its length.
Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    // glm looks down -Z; our forward is +Z, so look the opposite way.
    return FromGlm(glm::quatLookAtLH(glm::normalize(ToGlm(forward)), ToGlm(up)));
}

Vector3 Quaternion::EulerAngles() const {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(ToGlm(*this)), yaw, pitch, roll);
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

Quaternion Quaternion::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

// The right-hand rotation applies first: (a * b) * v turns v by b, then by a.
Quaternion Quaternion::operator*(const Quaternion& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Quaternion::operator*(const Vector3& v) const {
    const glm::vec3 rotated = ToGlm(*this) * ToGlm(v);
    return {rotated.x, rotated.y, rotated.z};
}

}  // namespace engine
