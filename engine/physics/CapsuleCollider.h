#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A capsule along one local axis; the height counts both round caps.
class CapsuleCollider : public AxialCollider {
public:
    ColliderShape Shape() const override { return AxialShape(ColliderShape::Kind::Capsule); }
};

}  // namespace engine
