#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// What capsules and cylinders share: a round body along one local axis.
class AxialCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    void SetRadius(float radius) { radius_ = radius; }
    void SetHeight(float height) { height_ = height; }
    void SetAxis(Direction axis) { axis_ = axis; }
    void SetCenter(const Vector3& center) { center_ = center; }

protected:
    ColliderShape AxialShape(ColliderShape::Kind kind) const;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction axis_ = Direction::Y;
    Vector3 center_;
};

}  // namespace engine
