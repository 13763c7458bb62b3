#pragma once

#include <string>
#include <vector>

#include "game/catalogue/ModeDictionary.h"

namespace game {

// A mode together with its levels. Kept as a data type for mode packs; the
// game itself reads modes and levels from the catalogue's separate lists.
struct ModeLevelDataSO {
    std::string modeName;
    std::string modeBuyAlternateMsg;
    int modeBuyPrice = 0;
    std::vector<ModeDictionary> modeDictionaries;
};

}  // namespace game
