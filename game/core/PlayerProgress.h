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

// Any stored number as an upgrade level: below zero gives zero, above four gives four, so a damaged save can never
// index past a track's table.
UpdateLevel ClampUpdateLevel(int stored);

// The stored level of one upgrade track of a gun; absent means zero.
UpdateLevel GetUpgradeLevel(const engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track);

void SetUpgradeLevel(engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track,
                     UpdateLevel level);

// Flags are set only when they hold exactly 1; any other number counts as not set.
bool IsFlagSet(const engine::PreferenceStore& store, std::string_view key);

}  // namespace game
