#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// A loose bit flying off: a spent casing, a shard of glass. It has no collider on purpose: casings leave from
// beside the eye and shards from where the next shot aims, and a solid bit there would catch that shot. It simply
// arcs away, tumbling, and is gone in `lifeTime`.
class FlyingPiece : public engine::Component {
public:
    // How it falls, tumbles and how long it lives come from the effects data.
    FlyingPiece();

    engine::Vector3 velocity;
    float lifeTime = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float gravity_ = 0.0f;
    float spinDegrees_ = 0.0f;
    float rollPerSpin_ = 0.0f;
};

}  // namespace game
