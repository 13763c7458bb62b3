#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// What is left of a shot bottle or prop: on its first frame a burst of particles in the broken thing's colour
// and a handful of tumbling pieces, all gone a few seconds later.
class ShatterBurst : public engine::Component {
public:
    // The pieces, their size and life come from the effects data; a builder may change them for its kind of thing.
    ShatterBurst();

    engine::Color color = engine::Color::White();
    engine::ParticleShape shape = engine::ParticleShape::Shard;
    // Pieces thrown out besides the particles; each falls and is removed after `lifeTime`.
    int pieces = 0;
    float pieceSize = 0.0f;
    bool transparent = true;
    float lifeTime = 0.0f;
    // Played on the level's impact source as it breaks; none for a silent burst.
    engine::ClipHandle sound;

protected:
    void Start() override;
};

}  // namespace game
