/*
 * Looks up damage by upgrade level; raising damageLevel leaves Damage unchanged until
 * SelectDamageLevel is called.
 */
#include "game/catalogue/DamageClass.h"

namespace game {

void DamageClass::SelectDamageLevel(int level) {
    if (level >= 0 && level < static_cast<int>(DamageLevel.size())) {
        Damage = DamageLevel[static_cast<std::size_t>(level)];
    }
}

void DamageClass::UpgradeDamageButton() {
    if (damageLevel < static_cast<int>(DamageLevel.size()) - 1) {
        ++damageLevel;
    }
}

}  // namespace game
