#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

// A small tip beside one of the in-play controls: a rounded bubble with a gold rim, so it reads as advice rather
// than as another button, and takes no clicks, so a drag that starts on it still turns the view. Built hidden;
// whoever decides when the tip is due shows it.
engine::GameObject* AddControlHint(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size, const std::string& text);

}  // namespace game
