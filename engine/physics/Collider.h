#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;

// A solid (or, as a trigger, a sensing) volume that ray casts and overlap
// queries find and rigid bodies bump into. It follows its object's world
// position, rotation and scale; the object gives the tag and layer queries
// see. A disabled collider or one on an inactive object is not in the world.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The name of the surface's physics material; empty when it has none.
    const std::string& PhysicMaterialName() const { return materialName_; }
    void SetPhysicMaterialName(std::string name) { materialName_ = std::move(name); }

    // The rigid body this collider moves with: on its object or the nearest parent.
    Rigidbody* AttachedRigidbody() const;
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    std::string materialName_;
};

}  // namespace engine
