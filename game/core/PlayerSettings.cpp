/*
 * Keeps the graphics choice and the mute state in the shared preferences. A graphics choice is
 * stored first and then read back to set the renderer, so start-up and the menu take the same
 * path. Muting moves the volume to a second key and unmuting moves it back.
 */
#include "game/core/PlayerSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/GraphicsQuality.h"
#include "game/core/PreferenceKeys.h"

namespace game::PlayerSettings {

namespace keys = PreferenceKeys;

namespace {

std::string_view KeptKeyOf(std::string_view volumeKey) {
    return volumeKey == keys::pk_BGMVolume ? keys::pk_BGMVolumeUnmuted : keys::pk_SoundVolumeUnmuted;
}

}  // namespace

int StoredGraphics() {
    const int stored = engine::Preferences::Get().GetInt(keys::pk_Graphics, kGraphicsHigh);
    return stored >= 0 && stored < kGraphicsLevels ? stored : kGraphicsHigh;
}

void ChooseGraphics(int level) {
    engine::Preferences::Get().SetInt(keys::pk_Graphics, std::clamp(level, 0, kGraphicsHigh));
    ApplyStoredGraphics();
}

void ApplyStoredGraphics() {
    constexpr const char* kNames[kGraphicsLevels] = {"low", "medium", "high"};
    const int level = StoredGraphics();
    engine::GraphicsQuality::SetLevel(static_cast<engine::GraphicsLevel>(level));
    engine::Log::Info(std::string("Graphics: ") + kNames[level]);
}

void Mute(std::string_view volumeKey) {
    auto& prefs = engine::Preferences::Get();
    // A second mute finds 0 here and so leaves the kept volume alone.
    if (const float chosen = prefs.GetFloat(volumeKey); chosen > 0.0f) {
        prefs.SetFloat(KeptKeyOf(volumeKey), chosen);
    }
    prefs.SetFloat(volumeKey, 0.0f);
}

void Unmute(std::string_view volumeKey) {
    auto& prefs = engine::Preferences::Get();
    const float kept = prefs.GetFloat(KeptKeyOf(volumeKey), 1.0f);
    // NaN fails both comparisons and so also gives full volume.
    prefs.SetFloat(volumeKey, kept > 0.0f && kept <= 1.0f ? kept : 1.0f);
    // Otherwise a later mute at volume 0 would leave this old value to be restored.
    prefs.DeleteKey(KeptKeyOf(volumeKey));
}

}  // namespace game::PlayerSettings
