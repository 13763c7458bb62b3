#pragma once

#include <string>

#include "engine/physics/Physics.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {

// A barrel or crate that blows up when shot, harming every target within its radius; a blast reaching another
// explosive sets it off in turn. The explosive itself is never reported, only what its blast brings down.
class TargetBehaviorDerivedExplosives : public TargetBehaviorBase {
public:
    static constexpr float kFullHealth = 20.0f;
    // How hard the blast shoves loose bodies.
    static constexpr float kBlastForce = 600.0f;

    // Layers the blast reaches.
    int layer = engine::Physics::kAllLayers;
    int Damage = 20;
    float blastRadius = 1.0f;

    void Die(const std::string& tag) override;
    // Explodes once; later calls (a chain coming back round) do nothing.
    void ExplodeSphere();
    bool HasExploded() const { return exploded_; }

protected:
    void Awake() override;

private:
    bool exploded_ = false;
};

}  // namespace game
