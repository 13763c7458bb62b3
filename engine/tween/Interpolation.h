#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The value types a tween or an animation key can carry: how to blend two of
// them, and how to add an offset for relative tweens. Blending goes past 1
// for curves that overshoot (Back, Elastic) and for incremental loops.
namespace engine::interpolation {

inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Blend(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color Blend(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

inline float Offset(float value, float by) { return value + by; }
inline Vector2 Offset(const Vector2& value, const Vector2& by) { return value + by; }
inline Vector3 Offset(const Vector3& value, const Vector3& by) { return value + by; }
inline Color Offset(const Color& value, const Color& by) {
    return {value.r + by.r, value.g + by.g, value.b + by.b, value.a + by.a};
}

}  // namespace engine::interpolation
