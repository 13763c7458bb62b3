#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A card of slides, one for each of the makers' other games in services.json, centred at `position` of `parent`;
// each slide's button opens that game's store page. Nothing is built when the build promotes no game, and the card
// takes itself away for a player who has had the ads removed. Returns the card, or null.
engine::GameObject* AddInHouseSlides(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);

}  // namespace game
