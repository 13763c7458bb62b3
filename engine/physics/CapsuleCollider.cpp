/*
 * Describes a capsule in unscaled local units, with its axis as the number 0, 1 or 2.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = static_cast<int>(axis_);
    return shape;
}

}  // namespace engine
