#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/Window.h"

namespace engine {

// The platform reports pointers in window points with y down (mice) or as
// 0..1 fractions of the window (fingers); the game wants drawable pixels
// with y up. On high-density screens points and pixels differ.
class PointerMapping {
public:
    static Vector2 WindowPointToPixels(float x, float y, PixelSize window, PixelSize drawable);
    static Vector2 FractionToPixels(float x, float y, PixelSize drawable);
};

}  // namespace engine
