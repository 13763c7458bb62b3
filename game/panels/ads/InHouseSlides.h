#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Whether a panel built now gets the slides: the build promotes a game and the player still sees ads.
bool HasInHouseSlides();

// A card of slides, one for each of the makers' other games in services.json, centred at `position` of `parent`;
// each slide's button opens that game's store page. Nothing is built without HasInHouseSlides, and a card on a panel
// shown again after the ads were removed takes itself away. Returns the card, or null.
engine::GameObject* AddInHouseSlides(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);

}  // namespace game
