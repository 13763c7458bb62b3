#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: edge lengths and the offset of its centre, in local units.
class BoxCollider : public Collider {
public:
    void SetSize(const Vector3& size) { size_ = size; }
    void SetCenter(const Vector3& center) { center_ = center; }

    ColliderShape Shape() const override;

private:
    Vector3 size_ = Vector3::One();
    Vector3 center_;
};

}  // namespace engine
