#pragma once

namespace game {

// The first-person gun lives on its own layer, drawn by its own camera over the world, so it never sinks
// into a counter or a wall however close it is.
inline constexpr int kGunLayer = 8;

}  // namespace game
