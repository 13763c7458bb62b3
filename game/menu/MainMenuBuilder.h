#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Builds the menu's interface on `canvas`: the controller and state keeper,
// the top bar, the seven panels and the overlay templates.
void BuildMainMenu(engine::GameObject& canvas);

}  // namespace game
