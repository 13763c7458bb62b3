#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A one-line message between the menu's buttons and its bottom links that goes away by itself, for what a press did
// that the screen does not otherwise show (a link copied to the clipboard).
class MenuNotice : public engine::Component {
public:
    static constexpr float kSeconds = 2.5f;

    // A hidden notice across the bottom of `canvas`.
    static MenuNotice* Build(engine::GameObject& canvas);

    // Shows `text`, the time counted again from now when a message is already up.
    void Show(std::string text);

    engine::Text* message = nullptr;
};

}  // namespace game
