#pragma once

#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "game/core/GunNames.h"
#include "game/core/PreferenceKeys.h"

namespace game {

// Gun n is owned when its ownership key holds n. An absent key reads 0, so the Pistol is always owned; a key that
// holds another gun's number (an old save, a hand edit) does not count. Values outside GunNames own nothing.
bool IsGunOwned(const engine::PreferenceStore& store, GunNames gun);

// Records gun ownership the way the game always has: the key spelled as the number, holding the number.
void MarkGunOwned(engine::PreferenceStore& store, GunNames gun);

// Gives the player a gun as a reward: it is owned from now on and counts among the guns obtained ("GunBought").
// A gun already owned is not given twice; returns whether it was given.
bool GiveGun(engine::PreferenceStore& store, GunNames gun);

// Any stored number as an upgrade level: below zero gives zero, above four gives four, so a damaged save can never
// index past a track's table.
UpdateLevel ClampUpdateLevel(int stored);

// The stored level of one upgrade track of a gun; absent means zero.
UpdateLevel GetUpgradeLevel(const engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track);

void SetUpgradeLevel(engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track,
                     UpdateLevel level);

// Flags are set only when they hold exactly 1; any other number counts as not set.
bool IsFlagSet(const engine::PreferenceStore& store, std::string_view key);

// Coins and counters never wrap round: a sum or product past the int range stays at its end.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

// The player's coins. A negative number (a damaged or hand-edited save) counts as none.
int Coins(const engine::PreferenceStore& store);

// Pays the player `amount` coins, or charges them for a negative amount; the wallet saturates and never holds
// fewer than none.
void AddCoins(engine::PreferenceStore& store, int amount);

// Each achievement pays its coin bonus once; the save keeps which have. An index outside the stored bits is
// never paid.
bool IsAchievementPaid(const engine::PreferenceStore& store, int index);
void MarkAchievementPaid(engine::PreferenceStore& store, int index);

// Adds `amount` to a stored counter, saturating.
void AddToCounter(engine::PreferenceStore& store, std::string_view key, int amount);

}  // namespace game
