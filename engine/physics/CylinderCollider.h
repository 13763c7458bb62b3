#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A cylinder along one local axis, flat at both ends.
class CylinderCollider : public AxialCollider {
public:
    ColliderShape Shape() const override { return AxialShape(ColliderShape::Kind::Cylinder); }
};

}  // namespace engine
