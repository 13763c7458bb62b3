#pragma once

#include "engine/core/Component.h"
#include "game/core/GameMode.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuControl;

// The panel over the mode panel that sells a locked mode for coins: its
// name, what it is, its price, and BUY only when the coins cover the price.
class ModeBuyView : public engine::Component {
public:
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Text* price = nullptr;
    engine::Button* buy = nullptr;
    engine::GameObject* notEnoughCoins = nullptr;

    void Show(GameMode mode);
};

engine::GameObject* BuildModeBuyPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
