#pragma once

#include "engine/math/Color.h"

namespace engine {

// A sky drawn behind everything: `top` straight up, `horizon` at eye level,
// `bottom` straight down, blended by the height of the view direction.
struct SkyGradient {
    Color top = Color::FromBytes(70, 130, 210);
    Color horizon = Color::FromBytes(200, 225, 245);
    Color bottom = Color::FromBytes(120, 120, 110);

    // The colour seen looking along a direction whose vertical component is `up` (-1..1).
    Color Sample(float up) const {
        return up >= 0.0f ? Color::Lerp(horizon, top, up) : Color::Lerp(horizon, bottom, -up);
    }
};

}  // namespace engine
