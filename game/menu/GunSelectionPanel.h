#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The gun panel: the selected gun with its ratings, BACK to the main panel, NEXT to the modes.
engine::GameObject* BuildGunSelectionPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
