#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// A loose bit flying off: a spent casing, a shard of glass. It has no collider on purpose: casings leave from
// beside the eye and shards from where the next shot aims, and a solid bit there would catch that shot. It simply
// arcs away, tumbling, and is gone in `lifeTime`.
class FlyingPiece : public engine::Component {
public:
    engine::Vector3 velocity;
    float lifeTime = 2.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
