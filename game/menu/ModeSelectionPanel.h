#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The mode panel: the six modes as big buttons, each with a line saying what it is or what opens it.
engine::GameObject* BuildModeSelectionPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
