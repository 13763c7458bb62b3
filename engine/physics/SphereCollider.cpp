/*
 * Packs the stored centre and radius, with no scale applied, into a ColliderShape.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
