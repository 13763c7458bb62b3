/*
 * Builds the Bullet shape for a ColliderShape with the object's scale already worked into its
 * dimensions. The centre offset is not applied here, so the result is always centred on its own
 * origin. The caller owns the returned shape.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <memory>

// The Bullet shape of each kind of collider.
namespace engine {
namespace {

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// Round sections take the larger of the two cross scales so they cover what is drawn.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const Vector3& scale) {
    const int axis = shape.axis;
    // The two axes across the body: for axis 1 these are z and x, so a scale of (2, 1, 3) gives 3.
    const float cross = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // Abs keeps the half extents positive when a mirrored object has a negative scale.
            const Vector3 half = Abs(shape.size.Scaled(scale)) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // Bullet keeps its margin inside the box; thin boards need a thinner one.
            const float thinnest = std::min({half.x, half.y, half.z});
            // A board 0.02 thick has a half extent of 0.01, which caps the margin at 0.005.
            box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Kind::Capsule: {
            const float radius = shape.radius * cross;
            // Bullet's capsule height is only the straight part between the caps, while ours runs
            // end to end. Radius 0.5 and height 2 leave 1; height 0.8 would leave -0.2, so it
            // becomes 0 and the capsule is a sphere.
            const float straight = std::max(0.0f, shape.height * Axis(scale, axis) - 2.0f * radius);
            if (axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, straight);
            }
            if (axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, straight);
            }
            return std::make_unique<btCapsuleShape>(radius, straight);
        }
        case ColliderShape::Kind::Cylinder: {
            const float radius = shape.radius * cross;
            // Bullet takes half extents for cylinders: height 2 at scale 3 along the axis gives 3.
            const float half = shape.height * Axis(scale, axis) * 0.5f;
            if (axis == 0) {
                return std::make_unique<btCylinderShapeX>(btVector3(half, radius, radius));
            }
            if (axis == 2) {
                return std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, half));
            }
            return std::make_unique<btCylinderShape>(btVector3(radius, half, radius));
        }
    }
    // Reached only if kind holds a value outside the enumerators.
    return nullptr;
}

}  // namespace engine
