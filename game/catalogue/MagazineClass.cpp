/*
 * Moves a gun along its magazine table; an upgrade changes only magazineLevel, and MagazineBullets
 * follows when SelectMagzineBulletsLevel is called.
 */
#include "game/catalogue/MagazineClass.h"

namespace game {

void MagazineClass::SelectMagzineBulletsLevel(int level) {
    if (level >= 0 && level < static_cast<int>(MagazineBulletsLevel.size())) {
        MagazineBullets = MagazineBulletsLevel[static_cast<std::size_t>(level)];
    }
}

void MagazineClass::UpgradeMagzineBulletButton() {
    // Casting before subtracting makes an empty table give -1 instead of a huge unsigned number.
    if (magazineLevel < static_cast<int>(MagazineBulletsLevel.size()) - 1) {
        ++magazineLevel;
    }
}

}  // namespace game
