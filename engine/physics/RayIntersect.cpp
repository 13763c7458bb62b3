/*
 * Finds where a segment first enters an origin-centred box or a sphere, as a fraction of delta
 * plus the outward unit normal there. Neither function keeps state, and delta need not be
 * normalised. A miss, a zero-length segment, a start inside the shape and an entry past the
 * segment's end all give nullopt.
 */
#include "engine/physics/RayIntersect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

std::optional<RayIntersection> IntersectRayBox(const Vector3& origin, const Vector3& delta, const Vector3& half) {
    // Slabs: the segment is inside the box where it is inside all three pairs of planes.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {delta.x, delta.y, delta.z};
    const float h[3] = {half.x, half.y, half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to this pair of planes never crosses them, and dividing by zero would
        // spoil the comparisons below. It misses if it lies outside the pair; otherwise this axis
        // sets no limit.
        if (d[axis] == 0.0f) {
            if (std::fabs(o[axis]) > h[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float inverse = 1.0f / d[axis];
        float nearT = (-h[axis] - o[axis]) * inverse;
        float farT = (h[axis] - o[axis]) * inverse;
        // Entering through the face that looks back along the ray.
        float sign = -1.0f;
        if (nearT > farT) {
            std::swap(nearT, farT);
            sign = 1.0f;
        }
        // The last slab entered gives the face struck. From x = -3 with delta 4 and half extent 1,
        // nearT is 0.5 and farT is 1, so the normal points to -x.
        if (nearT > enter) {
            enter = nearT;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, farT);
    }
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > 1.0f) {
        return std::nullopt;
    }
    Vector3 normal;
    (enterAxis == 0 ? normal.x : enterAxis == 1 ? normal.y : normal.z) = enterSign;
    return RayIntersection{enter, normal};
}

std::optional<RayIntersection> IntersectRaySphere(const Vector3& origin, const Vector3& delta, const Vector3& center,
                                                  float radius) {
    const Vector3 offset = origin - center;
    const float a = Vector3::Dot(delta, delta);
    const float b = Vector3::Dot(offset, delta);
    const float c = Vector3::Dot(offset, offset) - radius * radius;
    if (a == 0.0f || c < 0.0f) {
        return std::nullopt;
    }
    // b is half the usual linear coefficient, so the factors 4 and 2 of the quadratic formula drop
    // out.
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > 1.0f) {
        return std::nullopt;
    }
    return RayIntersection{t, (offset + delta * t) / radius};
}

}  // namespace engine
