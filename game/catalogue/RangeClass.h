#pragma once

#include <vector>

namespace game {

// The range upgrade track of a gun: a table of values by upgrade level, the level reached and the value in use.
class RangeClass {
public:
    int rangeLevel = 0;
    std::vector<float> RangeLevel;
    float Range = 0;

    // Levels outside the table leave the value in use as it was.
    void SelectRangeLevel(int level);
    // One level up, stopping at the table's last entry.
    void UpgradeRangeButton();
    float GetRangeLevel() const { return Range; }
};

}  // namespace game
