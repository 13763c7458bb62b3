#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4×4 matrix, column-major as the GPU takes it: m[column * 4 + row].
// Our world is left-handed (+x right, +y up, +z forward), so projections map
// +z into the screen.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Vertical field of view in degrees; depth maps to -1..1 as OpenGL expects.
    static Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    Matrix4 operator*(const Matrix4& o) const;
    // Transforms a point and divides by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transforms a point, ignoring the projective row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    Vector3 MultiplyVector(const Vector3& vector) const;
    float At(int row, int column) const { return m[column * 4 + row]; }
};

}  // namespace engine
