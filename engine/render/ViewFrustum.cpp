/*
 * Decides whether a bounding sphere can be seen by testing it against six planes taken from a
 * view-projection matrix. The planes face inward and have unit normals, so a sphere is rejected as
 * soon as its centre lies more than one radius behind any of them. Spheres must be in the space
 * the matrix transforms from.
 */
#include "engine/render/ViewFrustum.h"

#include <algorithm>

namespace engine {

BoundingSphere BoundingSphere::Enclose(const std::vector<Vector3>& points) {
    if (points.empty()) {
        return {};
    }
    Vector3 low = points.front();
    Vector3 high = points.front();
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The box only supplies the centre; the radius comes from the points themselves. Points
    // (0,0,0) and (2,0,0) give centre (1,0,0) and radius 1.
    const Vector3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const Vector3& p : points) {
        radius = std::max(radius, Vector3::Distance(centre, p));
    }
    return {centre, radius};
}

ViewFrustum::ViewFrustum(const Matrix4& viewProjection) {
    // Each clip-space half-space (-w <= x, x <= w, ...) is a row combination
    // of the matrix.
    const auto row = [&](int r) {
        return std::array<float, 4>{viewProjection.At(r, 0), viewProjection.At(r, 1), viewProjection.At(r, 2),
                                    viewProjection.At(r, 3)};
    };
    const std::array<float, 4> w = row(3);
    int index = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<float, 4> a = row(axis);
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 normal{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            const float length = normal.Length();
            // Unit normals make the plane distance comparable with a radius. A zero normal becomes
            // an all-zero plane, which rejects nothing.
            const float scale = length > 0.0f ? 1.0f / length : 0.0f;
            planes_[index++] = {normal * scale, (w[3] + sign * a[3]) * scale};
        }
    }
}

bool ViewFrustum::Intersects(const BoundingSphere& sphere) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& plane) {
        return Vector3::Dot(plane.normal, sphere.centre) + plane.distance >= -sphere.radius;
    });
}

}  // namespace engine
