/*
 * Adds one to a saved counter each time the component is enabled, with an addition that stops at
 * the limit.
 */
#include "game/panels/ads/CheckAd.h"

#include "engine/prefs/Preferences.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {

void CheckAd::OnEnable() {
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(PreferenceKeys::pk_CheckAd, SaturatingAdd(prefs.GetInt(PreferenceKeys::pk_CheckAd), 1));
}

}  // namespace game
