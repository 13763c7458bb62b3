#pragma once

#include "game/core/GameMode.h"

namespace game {

// A level scene on one of the four maps. The level itself arrives with the
// level controller; until then the scene only guards the start-up.
void BuildMapScene(GameMap map);

}  // namespace game
