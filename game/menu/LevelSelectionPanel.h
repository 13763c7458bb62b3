#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The level panel: the chosen mode's levels as buttons, BACK to the modes.
engine::GameObject* BuildLevelSelectionPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
