#pragma once

#include <string>

#include "engine/core/Template.h"
#include "game/core/GameMode.h"

namespace game {

// One level of a mode: the template of its tree, how many more bottle models
// it opens up, and the map it is played on. Level n of a mode is entry n - 1
// of the mode's list.
struct ModeDictionary {
    // The name the data file gives the level template; `modeLevel` is filled
    // from it once the level templates are registered.
    std::string modeLevelName;
    engine::Template modeLevel;
    // Bottle models added once this level's number is reached in modes C and R; 0 or less adds none.
    int bottlesRange = 0;
    GameMap mapIndex = GameMap::SY;
};

}  // namespace game
