/*
 * Runs the settings panel: volumes, graphics quality, pages, links, resets and test unlocks.
 * Choices are kept in the preferences, and the labels and marks are redrawn from the sliders or
 * the stored value. Volume changes take one path however they begin: a slider moves, its listener
 * stores the value, then the sound is applied and the labels refreshed. The menu objects are
 * looked up at each use and may be absent, in which case their part is skipped.
 */
#include "game/menu/SettingPanelScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"

namespace game {

namespace keys = PreferenceKeys;

namespace {

constexpr float kVolumeStep = 0.1f;

// Rounds to the nearest whole percent: 0.456 shows as 46%, where a plain cast would give 45%.
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%"; }

// Snaps to the tenth as well as stepping: from 0.37 a step up gives 0.47, which rounds to 0.5.
void Step(engine::Slider* slider, float by) {
    if (slider != nullptr) {
        // Whole tenths, so that ten steps always reach an end exactly.
        slider->SetValue(std::round((slider->Value() + by) * 10.0f) / 10.0f);
    }
}

}  // namespace

// Each opening begins on the first page, and through setActivePanel also drops a reset question
// left open earlier.
void SettingPanelScript::OnEnable() {
    ShowGraphics();
    if (!Panel.empty()) {
        setActivePanel(Panel.front());
    }
}

void SettingPanelScript::Start() {
    auto& prefs = engine::Preferences::Get();
    // With no stored volume the slider keeps the value it was built with.
    if (musicSlider != nullptr && prefs.HasKey(keys::pk_BGMVolume)) {
        musicSlider->SetValue(prefs.GetFloat(keys::pk_BGMVolume));
    }
    if (soundSlider != nullptr && prefs.HasKey(keys::pk_SoundVolume)) {
        soundSlider->SetValue(prefs.GetFloat(keys::pk_SoundVolume));
    }
    // Listening only from here on: putting the stored values on the sliders is no choice of the player's.
    if (musicSlider != nullptr) {
        musicSlider->onValueChanged.Add(this, &SettingPanelScript::MusicSliderMoved);
    }
    if (soundSlider != nullptr) {
        soundSlider->onValueChanged.Add(this, &SettingPanelScript::SoundSliderMoved);
    }
    // The labels need this call because the listeners were not yet attached when the stored values
    // were put on the sliders.
    ShowVolumes();
    // Adding 0 leaves a non-negative balance as it is, but writes the test caption and refreshes
    // the menu's coins.
    AddCoinsTest(0);
    ShowGraphics();
}

void SettingPanelScript::OnClickBack() {
    if (MainMenuControl* control = InstanceOf<MainMenuControl>()) {
        control->BackSettings();
    }
}

// Shows the page that matches the pointer and hides the others; a pointer that is not in the list
// hides them all.
void SettingPanelScript::setActivePanel(engine::GameObject* page) {
    for (std::size_t i = 0; i < Panel.size(); ++i) {
        Panel[i]->SetActive(Panel[i] == page);
        // There may be fewer tab marks than pages.
        if (i < pageTabs.size()) {
            pageTabs[i]->SetActive(Panel[i] == page);
        }
    }
    // Changing page cancels a reset question that was waiting for an answer.
    if (resetConfirm != nullptr) {
        resetConfirm->SetActive(false);
    }
}

void SettingPanelScript::ShowPage(int index) {
    if (index >= 0 && index < static_cast<int>(Panel.size())) {
        setActivePanel(Panel[static_cast<std::size_t>(index)]);
    }
}

void SettingPanelScript::SetMusicVolume() {
    if (musicSlider == nullptr) {
        return;
    }
    auto& prefs = engine::Preferences::Get();
    prefs.SetFloat(keys::pk_BGMVolume, musicSlider->Value());
    // A volume set by hand is the one to come back to: what a mute switch kept aside is out of date.
    prefs.DeleteKey(keys::pk_BGMVolumeUnmuted);
    StoreAndApplyVolumes();
}

void SettingPanelScript::SetSoundVolume() {
    if (soundSlider == nullptr) {
        return;
    }
    auto& prefs = engine::Preferences::Get();
    prefs.SetFloat(keys::pk_SoundVolume, soundSlider->Value());
    prefs.DeleteKey(keys::pk_SoundVolumeUnmuted);
    StoreAndApplyVolumes();
}

// The event passes the new value, but the setters read it from the slider, so they can also be
// called without one.
void SettingPanelScript::MusicSliderMoved(float) { SetMusicVolume(); }
void SettingPanelScript::SoundSliderMoved(float) { SetSoundVolume(); }

// The four step buttons only move a slider; storing and applying follow from its change event.
void SettingPanelScript::MusicDown() { Step(musicSlider, -kVolumeStep); }
void SettingPanelScript::MusicUp() { Step(musicSlider, kVolumeStep); }
void SettingPanelScript::SoundDown() { Step(soundSlider, -kVolumeStep); }
void SettingPanelScript::SoundUp() { Step(soundSlider, kVolumeStep); }

// Writes no preference itself: each setter has stored its volume before calling. Without the menu
// keeper there is no menu music to set, yet effects and labels are still updated.
void SettingPanelScript::StoreAndApplyVolumes() {
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
            root->SetMusicVolume(keeper->MenuMusic);
        }
        root->SetSFXVolume();
    }
    ShowVolumes();
}

void SettingPanelScript::ShowVolumes() {
    if (musicValueTxt != nullptr && musicSlider != nullptr) {
        musicValueTxt->SetText(Percent(musicSlider->Value()));
    }
    if (soundValueTxt != nullptr && soundSlider != nullptr) {
        soundValueTxt->SetText(Percent(soundSlider->Value()));
    }
}

void SettingPanelScript::OnSelectGraphics(int toggleValue) {
    PlayerSettings::ChooseGraphics(toggleValue);
    // Marks what was actually stored, not the value that was asked for.
    ShowGraphics();
}

// A stored value that matches no index leaves every mark off.
void SettingPanelScript::ShowGraphics() {
    const int chosen = PlayerSettings::StoredGraphics();
    for (std::size_t i = 0; i < qualityToggles.size(); ++i) {
        qualityToggles[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

// Forgets only the tutorial's completion and returns to the splash scene; coins, unlocks and
// settings stay saved.
void SettingPanelScript::ResetTutorial() {
    engine::Preferences::Get().DeleteKey(keys::pk_TutorialComplete);
    MainMenuAutonomousStatics::FreeSpinOrder = 0;
    engine::LoadScene(GetBuildIndex(GameMap::Splash));
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->ShowLoadingPanel(true);
    }
    // Comes last, since it destroys the object this script belongs to.
    engine::Destroy(&Owner());
}

// Deletes nothing; it only raises the question that KeepProgress closes and ResetAllPrefs carries
// out.
void SettingPanelScript::AskResetAll() {
    if (resetConfirm != nullptr) {
        resetConfirm->SetActive(true);
    }
}

void SettingPanelScript::KeepProgress() {
    if (resetConfirm != nullptr) {
        resetConfirm->SetActive(false);
    }
}

void SettingPanelScript::ResetAllPrefs() {
    engine::Log::Info("Every saved key is deleted; the game starts over");
    // The keys go before the restart, so the new run finds none of the old ones.
    engine::Preferences::Get().DeleteAll();
    TopCanvas::gameMode = GameMode::C;
    // Keys alone are not enough: the engines, the session root and every process-wide field of the run still hold
    // the old game, so the whole run starts over.
    engine::Runtime::Current()->Restart(GetBuildIndex(GameMap::Splash));
}

void SettingPanelScript::AddCoinsTest(int amount) {
    auto& prefs = engine::Preferences::Get();
    // The sum is made in 64 bits, because two ints could overflow. A balance of 2147483647 plus
    // 500 stays at 2147483647, and 100 minus 300 becomes 0.
    const long long sum = static_cast<long long>(prefs.GetInt(keys::pk_GameScore)) + amount;
    const int coins = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    prefs.SetInt(keys::pk_GameScore, coins);
    if (dummyCoinsTxt != nullptr) {
        dummyCoinsTxt->SetText(Caption(TextId::TestCoins, {std::to_string(coins)}));
    }
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        keeper->RefreshGameCoins();
    }
}

// Sets one flag for all guns instead of marking each; the menu keeper, if present, then repeats
// its checks so the change shows without a reload.
void SettingPanelScript::AllGunsUnlock() {
    engine::Preferences::Get().SetInt(keys::pk_AllGuns, keys::FlagSet);
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        keeper->RestartChecks();
    }
}

void SettingPanelScript::AllLevelsUnlock() {
    engine::Preferences::Get().SetInt(keys::pk_UnlockLevels, keys::FlagSet);
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        keeper->RestartChecks();
    }
}

void SettingPanelScript::OpenLink(int link) {
    const SettingsLinks& links = GameData::Current().settingsLinks;
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index. An index outside the list does nothing.
    if (link < 0 || link >= static_cast<int>(links.addresses.size())) {
        return;
    }
    // The opener refuses, with one log line, anything that is not an https: or mailto: address.
    engine::Services::Intents().Open(links.addresses[static_cast<std::size_t>(link)]);
}

}  // namespace game
