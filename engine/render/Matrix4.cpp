/*
 * Does the matrix arithmetic by copying into glm, computing there and copying back. Both sides
 * store 16 floats column by column, so no conversion needs to reorder them.
 */
#include "engine/render/Matrix4.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4& matrix) { return glm::make_mat4(matrix.m); }

Matrix4 FromGlm(const glm::mat4& matrix) {
    Matrix4 out;
    std::memcpy(out.m, glm::value_ptr(matrix), sizeof(out.m));
    return out;
}

}  // namespace

Matrix4 Matrix4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat4 translate = glm::translate(glm::mat4(1.0f), {position.x, position.y, position.z});
    // This glm constructor takes w first.
    const glm::mat4 rotate = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // A point is scaled first, then rotated, then moved: with scale 2, no rotation and position
    // (5, 0, 0), the point (1, 0, 0) ends at (7, 0, 0).
    return FromGlm(glm::scale(translate * rotate, {scale.x, scale.y, scale.z}));
}

Matrix4 Matrix4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Matrix4 Matrix4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

Matrix4 Matrix4::operator*(const Matrix4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Matrix4::MultiplyPoint(const Vector3& point) const {
    const glm::vec4 out = ToGlm(*this) * glm::vec4(point.x, point.y, point.z, 1.0f);
    // A w of 0 has no finite projection; dividing by 1 instead avoids infinities.
    const float w = out.w != 0.0f ? out.w : 1.0f;
    return {out.x / w, out.y / w, out.z / w};
}

Vector3 Matrix4::MultiplyPoint3x4(const Vector3& point) const {
    const glm::vec4 out = ToGlm(*this) * glm::vec4(point.x, point.y, point.z, 1.0f);
    return {out.x, out.y, out.z};
}

Vector3 Matrix4::MultiplyVector(const Vector3& vector) const {
    // With w at 0 the translation drops out, while rotation and scale still apply, so a unit
    // vector may come back with another length.
    const glm::vec4 out = ToGlm(*this) * glm::vec4(vector.x, vector.y, vector.z, 0.0f);
    return {out.x, out.y, out.z};
}

}  // namespace engine
