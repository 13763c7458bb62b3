#pragma once

#include <array>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GunNames.h"

namespace game {

// Ownership of the guns as the save holds it, and the ways a gun is bought or opened. Every change is one save,
// so a crash in the middle never takes coins without giving the gun, nor gives it without taking them.
namespace gunshop {

// The guns classic progress opens, and the classic level that opens each; these are never sold for coins.
struct ProgressGun {
    GunNames gun;
    int classicLevel;
};
inline constexpr std::array<ProgressGun, 4> kProgressGuns = {{
    {GunNames::Blaster, 10},
    {GunNames::Carbine, 20},
    {GunNames::CQ16, 30},
    {GunNames::HMG, 40},
}};

// The classic level that opens `gun`, 0 for a gun progress does not open.
int UnlockLevel(GunNames gun);
// The coin price of `gun`, below 0 for a gun not sold for coins (progress guns included, and a gun without data).
int CoinPrice(GunNames gun);

enum class Purchase { Bought, Owned, Locked, NotEnoughCoins };
// What buying `gun` with coins would come to now.
Purchase TryBuy(const engine::PreferenceStore& store, GunNames gun);
// Buys `gun` with coins when TryBuy says it can be bought: ownership, charge and "GunBought" in one save, then the
// price is told to whoever counts spent coins.
Purchase BuyWithCoins(engine::PreferenceStore& store, GunNames gun);

// Marks every gun the stored classic progress has opened; returns those it marked now.
std::vector<GunNames> UnlockByProgress(engine::PreferenceStore& store);
// Marks `gun` owned and counts it in "GunBought" by `counted`, in one save.
void Give(engine::PreferenceStore& store, GunNames gun, int counted);

// Whether some gun has that number.
bool IsGunNumber(int number);

}  // namespace gunshop
}  // namespace game
