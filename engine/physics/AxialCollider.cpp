/*
 * Packs the radius, height, axis and centre into a ColliderShape of the kind the caller names.
 */
#include "engine/physics/AxialCollider.h"

namespace engine {

ColliderShape AxialCollider::AxialShape(ColliderShape::Kind kind) const {
    ColliderShape shape;
    shape.kind = kind;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = static_cast<int>(axis_);
    return shape;
}

}  // namespace engine
