#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The exit panel's template: leave the game, or stay and go back to the menu.
void BuildExitPanel(engine::GameObject& root);

}  // namespace game
