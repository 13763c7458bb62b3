/*
 * Selects values from a gun's range table and raises the level reached, keeping both inside the
 * table.
 */
#include "game/catalogue/RangeClass.h"

namespace game {

void RangeClass::SelectRangeLevel(int level) {
    if (level >= 0 && level < static_cast<int>(RangeLevel.size())) {
        Range = RangeLevel[static_cast<std::size_t>(level)];
    }
}

// Only the level moves; Range stays as it was until SelectRangeLevel is called. An empty table
// leaves the level alone.
void RangeClass::UpgradeRangeButton() {
    if (rangeLevel < static_cast<int>(RangeLevel.size()) - 1) {
        ++rangeLevel;
    }
}

}  // namespace game
