#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;

// The player object "Player" under `parent`: look control, the four cameras and the selected gun in hand;
// and beside it the controls the player plays with.
PlayerController* BuildPlayer(engine::GameObject* parent);

}  // namespace game
