#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Small builders for the game's screens and panels, so that a panel reads as
// a list of its parts rather than a wall of rect arithmetic. Positions and
// sizes are in reference-canvas units (1920×1080).
namespace ui {

engine::Canvas* AddCanvas(engine::GameObject& object, int sortOrder);
engine::GameObject* AddNode(engine::GameObject& parent, std::string name);
// A child covering its parent, inset by `inset` on every side.
engine::GameObject* AddStretched(engine::GameObject& parent, std::string name, float inset = 0.0f);
// A child anchored at `anchor` (0..1 over the parent), centred on `position` from there.
engine::GameObject* AddPlaced(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);

engine::Image* AddImage(engine::GameObject& object, engine::Color color, std::string_view sprite = {});
engine::Text* AddText(engine::GameObject& object, std::string text, float fontSize, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);

}  // namespace ui
}  // namespace game
