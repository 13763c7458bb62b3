/*
 * Switches the menu between its panels and plays the button sounds that go with each move. The
 * road from the main panel through guns and modes to the levels turns named panels on and off
 * directly. The store, the overlays and the daily panels instead call TurnOffAllPanelsSaveHistory
 * on the way in and OpenLastPanelFromHistory on the way out, so each opening needs its matching
 * close. Tutorial steps are reported after the panels have switched, because their handlers look
 * at which panel is active.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/TopCanvas.h"
#include "game/menu/GooglePlayPanelScript.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuTutorial.h"
#include "game/menu/ModeBuyPanel.h"
#include "game/menu/ModeSelectionView.h"
#include "game/services/RemoteServerAds.h"

namespace game {

namespace {}  // namespace

// One flag picks both the audio source and the clip, so the two cannot disagree. A menu without
// that source stays silent.
void MainMenuControl::Click(bool forward) {
    if (engine::AudioSource* source = forward ? Audio_BtnFwd : Audio_BtnBwd) {
        source->PlayOneShot(SoundLibrary::Get(forward ? SoundId::ButtonForward : SoundId::ButtonBack));
    }
}

void MainMenuControl::__MainMenuAd() { RemoteServerAds::Get().MenuCounterAd(); }

void MainMenuControl::onMainPlayBtn() {
    __MainMenuAd();
    Click(true);
    SetActiveIfPresent(MainMenu, false);
    SetActiveIfPresent(GunSelection, true);
    OnGunSelectorSub(0);
    // This comes after GunSelection is switched on: the step ends in ShowGunTutorialHint, which
    // gives up when that panel is not active.
    if (MainMenuTutorial* tutorial = InstanceOf<MainMenuTutorial>()) {
        tutorial->TutorialPlay();
    }
    engine::Log::Info("Play button clicked");
}

void MainMenuControl::BackGunSelectPanel() {
    __MainMenuAd();
    Click(false);
    SetActiveIfPresent(MainMenu, true);
    SetActiveIfPresent(GunSelection, false);
    ShowTopBarFirstElement(true);
}

void MainMenuControl::Main_To_Modes() {
    __MainMenuAd();
    Click(true);
    SetActiveIfPresent(GunSelection, false);
    SetActiveIfPresent(ModeSelection, true);
    // Locks are worked out again on every entry, since a mode may have been opened since the panel
    // was last seen.
    CheckModeLocks();
    if (MainMenuTutorial* tutorial = InstanceOf<MainMenuTutorial>()) {
        tutorial->TutorialGunSelect();
    }
    ShowTopBarFirstElement(false);
}

void MainMenuControl::GunSelectionNext() { Main_To_Modes(); }

void MainMenuControl::CloseModeSelection() {
    __MainMenuAd();
    Click(false);
    // The mode panel can have the buying panel and the matches panel open with it, so leaving it
    // closes all three.
    CloseModeBuying();
    SetActiveIfPresent(GunSelection, true);
    SetActiveIfPresent(ModeSelection, false);
    SetActiveIfPresent(MultiPlayerMatches, false);
    // GunSelection is active again by now, which the gun hint raised by this step depends on.
    if (MainMenuTutorial* tutorial = InstanceOf<MainMenuTutorial>()) {
        tutorial->TutorialModeBack();
    }
    ShowTopBarFirstElement(true);
}

void MainMenuControl::BackLevelSelection() {
    __MainMenuAd();
    Click(false);
    SetActiveIfPresent(ModeSelection, true);
    CheckModeLocks();
    SetActiveIfPresent(LevelSelection, false);
}

// Reads TopCanvas::gameMode for the row, so the mode must be stored before this is called.
void MainMenuControl::ShowLevelSelection() {
    SetActiveIfPresent(ModeSelection, false);
    SetActiveIfPresent(LevelSelection, true);
    ShowTopBarFirstElement(false);
    if (levelRow != nullptr) {
        levelRow->Refresh(TopCanvas::gameMode);
    }
}

// A locked mode leaves through ModeLockClick before anything is counted or the tutorial told. With
// no modeView there is nothing to ask, and the mode is treated as open.
void MainMenuControl::SelectMode(GameMode mode) {
    if (modeView != nullptr && !modeView->IsOpen(mode)) {
        ModeLockClick(mode);
        return;
    }
    Alaytics_Events("Mode_" + ToString(mode));
    switch (mode) {
        case GameMode::B: {
            const int count = static_cast<int>(GameData::Current().catalogue.bonusDictionaries.size());
            // TodaysBonusLevel takes a remainder by count, so zero must not reach it. With 7
            // levels, a stored day of 9 gives 9 % 7 = 2 and so level 3; a day of -1 wraps to 6 and
            // gives level 7. PlayLevel makes the click itself.
            if (count > 0) {
                PlayLevel(GameMode::B, TodaysBonusLevel(count), 0.0f);
            }
            break;
        }
        // The matches panel opens with the modes still active. The game mode is not stored yet:
        // PlayLevel does that once a match really starts.
        case GameMode::M:
            Click(true);
            SetActiveIfPresent(MultiPlayerMatches, true);
            break;
        default:
            Click(true);
            TopCanvas::gameMode = mode;
            ShowLevelSelection();
            break;
    }
    if (MainMenuTutorial* tutorial = InstanceOf<MainMenuTutorial>()) {
        tutorial->TutorialInMode();
    }
}

void MainMenuControl::CloseMultiPlayerMatches() {
    __MainMenuAd();
    Click(false);
    SetActiveIfPresent(MultiPlayerMatches, false);
}

// The number is checked before the cast, because a tab that matches no group would make
// SetStoreTabs hide every tab panel. Both -1 and tabMoreGames + 1 end up as 0.
void MainMenuControl::OpenStore(int tabIndex) {
    if (tabIndex < 0 || tabIndex > static_cast<int>(StoreTabs::tabMoreGames)) {
        engine::Log::Warning("No store tab " + std::to_string(tabIndex) + "; the store opens on its first tab");
        tabIndex = 0;
    }
    OpenStore(static_cast<StoreTabs>(tabIndex));
}

void MainMenuControl::OpenStore(StoreTabs tab) {
    // The guided first run keeps the player on its own road: the store would take them off it, and the menu stays
    // as it is rather than emptying the screen.
    if (TopCanvas::IsTutorialRunning()) {
        return;
    }
    Click(true);
    // The chosen tab is also kept on MainMenuAutonomous, when there is one.
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        keeper->currentStoreTab = tab;
    }
    SetActiveIfPresent(StorePanel, true);
    TurnOffAllPanelsSaveHistory();
    if (modeBuyView != nullptr) {
        modeBuyView->Owner().SetActive(false);
    }
    SetStoreTabs(tab);
    RefreshStoreCoins();
    TopIconBarRebind();
}

// Panel and highlight share one test, so the lit tab is the one whose content shows. Groups of
// other types are switched off in the same pass, and no earlier tab has to be remembered.
void MainMenuControl::SetStoreTabs(StoreTabs tab) {
    for (const StoreTabGroups& group : storeTabGroups) {
        SetActiveIfPresent(group.tabPanel, group.tabType == tab);
        SetActiveIfPresent(group.tabHighlight, group.tabType == tab);
    }
}

void MainMenuControl::BackStore() {
    __MainMenuAd();
    Click(false);
    OpenLastPanelFromHistory();
    SetActiveIfPresent(StorePanel, false);
    // The icon bar is switched on whatever panel the history brought back.
    SetActiveIfPresent(TopIconBar, true);
}

// The history is saved before the template is checked, so the failing path has to reopen the last
// panel to undo it. On success the caller keeps the returned object and later hands it to
// CloseOverlay; on failure it gets null and no click is heard.
engine::GameObject* MainMenuControl::PlaceOverlay(const engine::Template& overlay) {
    TurnOffAllPanelsSaveHistory();
    // The buying panel comes back with the modes when the overlay closes.
    if (modeBuyView != nullptr) {
        modeBuyView->Owner().SetActive(false);
    }
    if (!overlay || overlayParent == nullptr) {
        // Nothing to show: put the panel back rather than leave an empty screen.
        engine::Log::Warning("An overlay panel is missing; the menu stays where it was");
        OpenLastPanelFromHistory();
        return nullptr;
    }
    Click(true);
    engine::GameObject* placed = engine::Instantiate(overlay, overlayParent);
    placed->SetAsLastSibling();
    return placed;
}

// Takes the caller's reference itself so that it can be emptied: PlayTimeRoutine reads such a
// field to tell whether its overlay is still open. With no live instance the last panel is
// reopened all the same.
void MainMenuControl::CloseOverlay(engine::Ref<engine::GameObject>& instance) {
    __MainMenuAd();
    Click(false);
    OpenLastPanelFromHistory();
    if (instance) {
        engine::Destroy(instance.Get());
    }
    instance = engine::Ref<engine::GameObject>();
}

void MainMenuControl::ExitButton() { ExitPanelInstance = PlaceOverlay(GameData::Current().catalogue.ExitPanel); }
void MainMenuControl::CancelExit() { CloseOverlay(ExitPanelInstance); }

void MainMenuControl::GameExit() {
    engine::Log::Info("Leaving the game from the menu");
    engine::Application::Quit(0);
}

void MainMenuControl::Setting() { settingPanelInstance = PlaceOverlay(GameData::Current().catalogue.SettingsPanel); }
void MainMenuControl::BackSettings() { CloseOverlay(settingPanelInstance); }
void MainMenuControl::RateButton() {
    // Set before the panel is placed, so it holds even when the overlay turns out to be missing.
    TopCanvas::isRateShownInGame = true;
    RateUsPanelInstance = PlaceOverlay(GameData::Current().catalogue.RateUsPanelPrefab);
}
void MainMenuControl::BackRate() { CloseOverlay(RateUsPanelInstance); }

void MainMenuControl::OnClickGooglePlay() {
    GooglePlaySignInPanelInstance = PlaceOverlay(GameData::Current().catalogue.GooglePlaySignInPanel);
}

void MainMenuControl::BackGooglePlay() {
    // Back from the achievements list returns to the sign-in panel it was opened from.
    engine::GameObject* signIn = GooglePlaySignInPanelInstance.Get();
    // CloseAchievements answers true when it has used up the press; the overlay then stays and the
    // history is left alone. A sign-in panel already gone, or one without the script, falls
    // through to the ordinary close.
    if (auto* panel = signIn != nullptr ? signIn->GetComponent<GooglePlayPanelScript>() : nullptr;
        panel != nullptr && panel->CloseAchievements()) {
        return;
    }
    CloseOverlay(GooglePlaySignInPanelInstance);
}
void MainMenuControl::SpinButton() { FreeSpinPanelInstance = PlaceOverlay(FreeSpinPanel); }
void MainMenuControl::BackSpinButton() { CloseOverlay(FreeSpinPanelInstance); }

void MainMenuControl::PlayTimeRoutine() {
    // A second overlay would overwrite the only reference to the first, and BackPlayTime could
    // then no longer destroy it.
    if (TopCanvas::playTimeRewarded || PlayTimePanelInstance) {
        return;
    }
    PlayTimePanelInstance = PlaceOverlay(PlayTimePanel);
}

void MainMenuControl::BackPlayTime() { CloseOverlay(PlayTimePanelInstance); }

// The daily panels are existing objects switched on and off, not instances, so there is no
// reference to keep. The argument has no effect.
void MainMenuControl::EventDailyRewardsPanelAuto(bool /*automatic*/) {
    Click(true);
    TurnOffAllPanelsSaveHistory();
    SetActiveIfPresent(DailyRewardsPanel, true);
}

void MainMenuControl::BackDailyRewards() {
    Click(false);
    SetActiveIfPresent(DailyRewardsPanel, false);
    OpenLastPanelFromHistory();
}

void MainMenuControl::ShowDailyTaskEnginePanel() {
    Click(true);
    TurnOffAllPanelsSaveHistory();
    SetActiveIfPresent(DailyTasksPanel, true);
}

void MainMenuControl::BackDailyTasks() {
    Click(false);
    SetActiveIfPresent(DailyTasksPanel, false);
    OpenLastPanelFromHistory();
}

}  // namespace game
