#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// A one-off effect (impact puff, muzzle smoke, explosion): its bursts go off on the first frame from where the
// object stands, along its up direction, and the object goes once the last particle has faded.
class EffectBurst : public engine::Component {
public:
    std::vector<engine::ParticleBurst> bursts;

protected:
    void Start() override;
};

}  // namespace game
