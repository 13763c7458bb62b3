#pragma once

#include "engine/math/Vector2.h"

namespace game {

// Aim with a game controller's sticks: either stick turns the view, fed to the look control as the drag it
// equals, so the look's sensitivity and the scope's finer aim apply to the pad as they do to a finger.
class GamepadLook {
public:
    // The drag in screen pixels (y up) that the sticks make over `seconds`; zero while both rest.
    static engine::Vector2 DragOver(float seconds);

    // A stick at full tilt drags this fast: at the look's usual 0.12 degrees a pixel, about 130 degrees a second.
    static constexpr float kFullTiltPixelsPerSecond = 1100.0f;
};

}  // namespace game
