#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The store: four tabs (coins, guns, offers, more games), the player's coins and BACK.
engine::GameObject* BuildStorePanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
