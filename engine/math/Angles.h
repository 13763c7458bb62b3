#pragma once

#include <numbers>

namespace engine {

// Angles are kept in degrees where people set them (fields of view, Euler angles) and turned to radians only
// for the trigonometry.
inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace engine
