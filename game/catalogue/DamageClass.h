#pragma once

#include <vector>

namespace game {

// The damage upgrade track of a gun: a table of values by upgrade level, the level reached and the value in use.
class DamageClass {
public:
    int damageLevel = 0;
    std::vector<float> DamageLevel;
    float Damage = 0;

    // Levels outside the table leave the value in use as it was.
    void SelectDamageLevel(int level);
    // One level up, stopping at the table's last entry.
    void UpgradeDamageButton();
    float GetDamageLevel() const { return Damage; }
};

}  // namespace game
