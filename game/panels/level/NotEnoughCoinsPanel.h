#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Said when a rematch costs more coins than the player has; OK closes it.
void BuildNotEnoughCoinsPanel(engine::GameObject& root);

}  // namespace game
