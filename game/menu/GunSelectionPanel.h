#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The gun panel: one gun at a time with its ratings, its category tabs and the buttons to select, buy, watch
// videos for and upgrade it; BACK to the main panel, NEXT to the modes.
engine::GameObject* BuildGunSelectionPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
