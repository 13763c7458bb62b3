#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/catalogue/DamageClass.h"
#include "game/catalogue/MagazineClass.h"
#include "game/catalogue/RangeClass.h"
#include "game/core/GunNames.h"

namespace game {

// How a gun handles in the hand: the least time between shots and how long the reload takes, in seconds, how
// many times the scope magnifies the view and how long it takes to get there. The defaults are for a gun whose
// data entry was left out as bad: an ordinary handgun's pace and a mild zoom.
struct GunHandling {
    float fireRate = 0.3f;
    float reloadTime = 1.5f;
    float zoom = 1.3f;
    float scopeTime = 0.25f;
};

// The crosshair pictures a gun may name as its aimSprite; the icon sheet paints every one.
inline constexpr std::array<std::string_view, 4> kAimSprites = {"aim_ring", "aim_cross", "aim_wide", "aim_fine"};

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
    GunHandling handling;
    // The crosshair of this gun in hand, and its width on the 1920x1080 reference screen.
    std::string aimSprite{kAimSprites[0]};
    float aimSize = 72.0f;
    DamageClass damage;
    RangeClass range;
    MagazineClass magazine;
};

}  // namespace game
