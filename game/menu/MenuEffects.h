#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The menu's ways of dressing its parts with the interface effects, so every panel that uses one looks the same.
namespace menueffects {

// A ring behind a button `size` big that swells and fades out, again and again: the button to press next.
void AddPulsingOutline(engine::GameObject& button, engine::Vector2 size, float delay = 0.0f);
// A streak of light that crosses a button's face now and then.
void AddFlare(engine::GameObject& button, engine::Vector2 size, float delay = 0.0f);
// Little stars twinkling round a spot `radius` from its centre: something worth having.
void AddSparkles(engine::GameObject& parent, engine::Vector2 centre, float radius);
// A faint row of `sprite` drifting slowly sideways behind what stands in front of it.
void AddDriftingBand(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     std::string_view sprite);
// A title made by panel::AddTitle shaded from light at the top to deep at the bottom.
void ShadeTitle(engine::Text& title);

}  // namespace menueffects
}  // namespace game
