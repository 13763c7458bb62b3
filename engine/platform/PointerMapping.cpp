/*
 * Turns window points or window fractions into drawable pixels, flipping y so that it counts up
 * from the bottom edge.
 */
#include "engine/platform/PointerMapping.h"

namespace engine {

Vector2 PointerMapping::WindowPointToPixels(float x, float y, PixelSize window, PixelSize drawable) {
    const float scaleX =
        window.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(window.width) : 1.0f;
    const float scaleY =
        window.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(window.height) : 1.0f;
    // With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1100).
    return {x * scaleX, static_cast<float>(drawable.height) - y * scaleY};
}

Vector2 PointerMapping::FractionToPixels(float x, float y, PixelSize drawable) {
    return {x * static_cast<float>(drawable.width), (1.0f - y) * static_cast<float>(drawable.height)};
}

}  // namespace engine
