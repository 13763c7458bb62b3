#pragma once

#include <string>

#include "game/catalogue/DamageClass.h"
#include "game/catalogue/MagazineClass.h"
#include "game/catalogue/RangeClass.h"
#include "game/core/GunNames.h"

namespace game {

// What the menu shows, sells and upgrades of one gun.
struct GunSpecs {
    GunNames Name = GunNames::Pistol;
    std::string modelName;
    GunCategory gunCategory = GunCategory::Handgun;
    // Coin price; below 0 the gun cannot be bought with coins.
    int BuyRequirement = 0;
    // Ownership during a run; comes from the save, never from data.
    bool isUnlocked = false;
    // Shown as percentages in the gun panel.
    float AimValue = 0.0f;
    float RangeValue = 0.0f;
    float DamageValue = 0.0f;
    DamageClass damage;
    RangeClass range;
    MagazineClass magazine;
};

}  // namespace game
