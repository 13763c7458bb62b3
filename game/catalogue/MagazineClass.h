#pragma once

#include <vector>

namespace game {

// The magazine upgrade track of a gun: a table of values by upgrade level, the level reached and the value in use.
class MagazineClass {
public:
    int magazineLevel = 0;
    std::vector<int> MagazineBulletsLevel;
    int MagazineBullets = 0;

    // Levels outside the table leave the value in use as it was.
    void SelectMagzineBulletsLevel(int level);
    // One level up, stopping at the table's last entry.
    void UpgradeMagzineBulletButton();
    int GetMagazineLevel() const { return MagazineBullets; }
};

}  // namespace game
