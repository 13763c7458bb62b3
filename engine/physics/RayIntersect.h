#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

// Where a ray segment `origin + t * delta` (t from 0 to 1) first enters a
// shape. A segment that starts inside the shape does not hit it, as with the
// other shapes of the physics world.
struct RayIntersection {
    float t = 0.0f;
    Vector3 normal;
};

// A box centred on the origin with the given half extents, in its own space.
std::optional<RayIntersection> IntersectRayBox(const Vector3& origin, const Vector3& delta, const Vector3& half);
std::optional<RayIntersection> IntersectRaySphere(const Vector3& origin, const Vector3& delta, const Vector3& center,
                                                  float radius);

}  // namespace engine
