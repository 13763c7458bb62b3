/*
 * Composes the save keys that vary by gun, task or power-up from a fixed prefix and a number or
 * name. Nothing here touches the store; callers pass the returned text to it. Changing a prefix or
 * suffix would cut existing saves off from their values.
 */
#include "game/core/PreferenceKeys.h"

namespace game::PreferenceKeys {

namespace {

// Returns its own copy of the text, so both arguments may view temporaries.
std::string Join(std::string_view head, std::string_view tail) {
    std::string key;
    key.reserve(head.size() + tail.size());
    key.append(head).append(tail);
    return key;
}

std::string_view UpgradeTrackSuffix(UpgradeTrack track) {
    switch (track) {
        case UpgradeTrack::Damage:
            return "_DamageLevel";
        case UpgradeTrack::Range:
            return "_RangeLevel";
        case UpgradeTrack::Magazine:
            return "_MagazineLevel";
    }
    return {};  // a track that does not exist gets a key nothing reads, rather than another track's
}

}  // namespace

std::string GunOwnershipKey(int gunNumber) { return std::to_string(gunNumber); }

std::string GunUpgradeLevelKey(int gunNumber, UpgradeTrack track) {
    // Gun 3 with the Damage track gives "GunNo_3_DamageLevel".
    return Join(Join("GunNo_", std::to_string(gunNumber)), UpgradeTrackSuffix(track));
}

std::string GunVideoCounterKey(int gunNumber) { return Join("Gun", std::to_string(gunNumber)); }

std::string GunNameKey(GunNames gun) { return ToString(gun); }

std::string RewardedVideoCounterKey(RewardedVideo purpose) { return ToString(purpose); }

// The task's name is part of the key, so renaming BottleNecks5 would lose the progress under
// "DTHPKey_BottleNecks5".
std::string DailyTaskHeadPrefsKey(DailyTaskType task) { return Join("DTHPKey_", ToString(task)); }

std::string DailyTaskPreservedPrefsKey(DailyTaskType task) { return Join("DTPPKey_", ToString(task)); }

std::string DailyTaskLifeCycleKey(DailyTaskType task) { return Join("DTSPKey_", ToString(task)); }

// No separator is added: the default head key gives "lastTimepowerUpHeadKey".
std::string PowerUpLastTimePrefsKey(std::string_view headKey) { return Join("lastTime", headKey); }

std::string PowerUpDebugTimePrefsKey(std::string_view headKey) { return Join("debug", headKey); }

std::string PowerUpStatePrefsKey(std::string_view headKey) { return Join("state", headKey); }

}  // namespace game::PreferenceKeys
