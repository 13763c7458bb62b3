#include "game/core/PlayerProgress.h"

#include <algorithm>

namespace game {

bool IsGunOwned(const engine::PreferenceStore& store, GunNames gun) {
    if (!IsDefined(gun)) {
        return false;
    }
    const int number = static_cast<int>(gun);
    return store.GetInt(PreferenceKeys::GunOwnershipKey(number)) == number;
}

void MarkGunOwned(engine::PreferenceStore& store, GunNames gun) {
    if (!IsDefined(gun)) {
        return;
    }
    const int number = static_cast<int>(gun);
    store.SetInt(PreferenceKeys::GunOwnershipKey(number), number);
}

UpdateLevel ClampUpdateLevel(int stored) {
    return static_cast<UpdateLevel>(std::clamp(stored, FirstValue<UpdateLevel>, LastValue<UpdateLevel>));
}

UpdateLevel GetUpgradeLevel(const engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track) {
    const int absent = static_cast<int>(UpdateLevel::zero);
    return ClampUpdateLevel(store.GetInt(PreferenceKeys::GunUpgradeLevelKey(gun, track), absent));
}

void SetUpgradeLevel(engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track,
                     UpdateLevel level) {
    const UpdateLevel stored = ClampUpdateLevel(static_cast<int>(level));
    store.SetInt(PreferenceKeys::GunUpgradeLevelKey(gun, track), static_cast<int>(stored));
}

bool IsFlagSet(const engine::PreferenceStore& store, std::string_view key) {
    return store.GetInt(key) == PreferenceKeys::FlagSet;
}

}  // namespace game
