/*
 * Keeps the pause panel's mute switches and graphics marks in step with the stored settings. Start
 * reads the stored volumes; after that each switch flips its flag, passes the change to
 * PlayerSettings, applies it to the running audio and redraws the captions. The graphics choice
 * has no field here and is read back from PlayerSettings whenever the marks are drawn.
 */
#include "game/panels/level/pausePanelSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"

namespace game {

namespace keys = PreferenceKeys;

namespace {

// May be null with or without a level manager, so the caller must check.
engine::AudioSource* LevelMusic() {
    LevelManager* level = InstanceOf<LevelManager>();
    return level != nullptr ? level->GameMusic : nullptr;
}

}  // namespace

void pausePanelSettings::Start() {
    auto& prefs = engine::Preferences::Get();
    // Muted is stored as a volume of exactly zero, so a volume set to zero elsewhere also shows as
    // off.
    Music_bool = prefs.GetFloat(keys::pk_BGMVolume) == 0.0f;
    Sound_bool = prefs.GetFloat(keys::pk_SoundVolume) == 0.0f;
    ShowSwitches();
    ShowGraphics();
}

void pausePanelSettings::SetMusicVolume() {
    // Flipped first, because everything below reads the new state.
    Music_bool = !Music_bool;
    if (Music_bool) {
        PlayerSettings::Mute(keys::pk_BGMVolume);
    } else {
        PlayerSettings::Unmute(keys::pk_BGMVolume);
    }
    if (engine::AudioSource* music = LevelMusic()) {
        // The source is enabled and given its volume before Play, so the music does not start
        // while disabled or at an old volume.
        music->SetEnabled(!Music_bool);
        if (!Music_bool) {
            if (TopCanvas* root = InstanceOf<TopCanvas>()) {
                root->SetMusicVolume(music);
            }
            music->Play();
        }
    }
    ShowSwitches();
}

void pausePanelSettings::SetSoundVolume() {
    Sound_bool = !Sound_bool;
    if (Sound_bool) {
        PlayerSettings::Mute(keys::pk_SoundVolume);
    } else {
        PlayerSettings::Unmute(keys::pk_SoundVolume);
    }
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetSFXVolume();
    }
    ShowSwitches();
}

void pausePanelSettings::OnSelectGraphics(int toggleValue) {
    PlayerSettings::ChooseGraphics(toggleValue);
    ShowGraphics();
}

void pausePanelSettings::ShowSwitches() {
    if (MusicOnOff != nullptr) {
        MusicOnOff->SetText(Caption(Music_bool ? TextId::SwitchOff : TextId::SwitchOn));
    }
    if (SoundOnOff != nullptr) {
        SoundOnOff->SetText(Caption(Sound_bool ? TextId::SwitchOff : TextId::SwitchOn));
    }
}

void pausePanelSettings::ShowGraphics() {
    // Read back rather than passed in, so the mark shows what was stored. A value that matches no
    // index leaves every mark hidden.
    const int chosen = PlayerSettings::StoredGraphics();
    for (std::size_t i = 0; i < qualityToggles.size(); ++i) {
        qualityToggles[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

}  // namespace game
