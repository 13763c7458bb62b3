#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// What a collider looks like in its object's local space, before the
// object's scale. The physics world builds its native shape from this and
// rebuilds it only when this or the object's scale changes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vector3 center;
    // Box: full edge lengths.
    Vector3 size = Vector3::One();
    // Sphere, capsule and cylinder.
    float radius = 0.5f;
    // Capsule and cylinder: end to end along the axis (a capsule's caps included).
    float height = 2.0f;
    // Capsule and cylinder: 0 = x, 1 = y, 2 = z.
    int axis = 1;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
