#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; under a non-uniform scale it takes the largest axis, so it never
// shrinks inside what is drawn.
class SphereCollider : public Collider {
public:
    void SetRadius(float radius) { radius_ = radius; }
    void SetCenter(const Vector3& center) { center_ = center; }

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    Vector3 center_;
};

}  // namespace engine
