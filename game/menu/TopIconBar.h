#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainMenuControl;

// The bar along the top of the menu: settings and sign-in on the left (its first element, which only the main and
// gun panels show), the coins and the store on the right. Builds it under `canvas` and hands the controller its
// parts.
engine::GameObject* BuildTopIconBar(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
