#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;

// The first-person gun lives on its own layer, drawn by its own camera over the world, so it never sinks
// into a counter or a wall however close it is.
inline constexpr int kGunLayer = 8;

// The player object "Player" under `parent`: look control, the four cameras and the selected gun in hand;
// and beside it the controls the player plays with.
PlayerController* BuildPlayer(engine::GameObject* parent);

}  // namespace game
