#pragma once

#include "engine/core/Component.h"

namespace game {

// A streak of light over a button. Passing through, it sweeps from where it was placed to just past its anchor and
// starts again; otherwise it sways between where it was placed and its anchor (once only with `noLoop`).
class FlareAnimationScript : public engine::Component {
public:
    float animDuration = 1.0f;
    bool passThrough = true;
    bool noLoop = false;
    bool isOnXAxis = true;
    float delay = 0.0f;

protected:
    void Start() override;
};

}  // namespace game
