/*
 * Takes the player out of, back into and on from a running level. The routes that change scene all
 * end in LoadSceneNow, which waits and then loads a build index; they read the level, mode and map
 * from the TopCanvas statics, so those must be right before the scene is chosen. Pause and Resume
 * stay in the scene and switch the countdown, the level objects and the player's gun off and on. A
 * tutorial round still open on level 1 is closed on the way out, before the level index moves.
 */
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteServerAds.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// The first nine levels of a list load a little sooner than the later ones.
constexpr int kLastEarlyLevel = 9;

void ShowLoadingPanel() {
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->ShowLoadingPanel(true);
    }
}

// Every level is played in the scene of its own map, the early ones too: a level set on the range must not
// open in the yard.
int LevelScene() { return GetBuildIndex(TopCanvas::gameMap); }

// The bound is inclusive: level 9 waits 1.5 seconds, level 10 waits 2.
float LevelSceneDelay(int level) { return level <= kLastEarlyLevel ? 1.5f : 2.0f; }

// With resurrectInWave set the targets are woken through AwakeTargets, otherwise just the next one
// is. Hostages are woken in both cases. Without a LevelControl nothing happens.
void WakeTargets() {
    LevelControl* control = InstanceOf<LevelControl>();
    if (control == nullptr) {
        return;
    }
    if (control->resurrectInWave) {
        control->AwakeTargets(1.0f, true);
    } else {
        control->AwakeNextTarget(1.0f);
    }
    control->AwakeHostages(1.0f);
}

}  // namespace

// Pausing holds the countdown and hides the level, but leaves the time scale alone so the interface keeps moving.
void LevelManager::Pause(bool internalCall) {
    // Mode M gets the panel and nothing else: the countdown keeps its state, IsPaused is not set,
    // and no event or ad follows.
    if (TopCanvas::gameMode.Get() == GameMode::M) {
        SetActiveIfPresent(PausePanel, true);
        return;
    }
    IsPaused = true;
    SetActiveIfPresent(PausePanel, true);
    LevelControl::TimerStart = false;
    DisplayPlayerInEnvironment(false, "Pause");
    SetActiveIfPresent(currentLevelGO, false);
    SetActiveIfPresent(GamePlay, false);
    // An internal pause ends here, so it is neither reported nor counted towards the interstitial.
    if (internalCall) {
        return;
    }
    engine::Log::Info("gamePaused");
    AnalyticsManager::Send("Level_Pause" + std::to_string(TopCanvas::LevelIndex.Get()));
    if (RemoteServerAds::ConfigAd) {
        // The count is raised before the test. From 0, the first pause gives 1 and shows nothing;
        // the second gives 2, shows the ad and starts again at 0.
        if (++PauseCount >= 2) {
            AdsController::Get().ShowInterstitialAd(false);
            PauseCount = 0;
        }
    }
}

// Reverses the steps of Pause and also puts the time scale back to 1. An internal call leaves the
// pause panel as it is, so such a caller has to hide it itself.
void LevelManager::Resume(bool internalCall) {
    IsPaused = false;
    engine::Time::SetTimeScale(1.0f);
    LevelControl::TimerStart = true;
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetSFXVolume();
    }
    DisplayPlayerInEnvironment(true, "Resume");
    SetActiveIfPresent(currentLevelGO, true);
    SetActiveIfPresent(GamePlay, true);
    ShowLevelNumber();
    if (!internalCall) {
        SetActiveIfPresent(PausePanel, false);
    }
    // Comes after the level object is active again, since waking acts on what the level holds.
    WakeTargets();
    if (IsInfiniteMode) {
        WaveNumberOn();
    }
}

void LevelManager::ResumeMultiPlayer(bool) { SetActiveIfPresent(PausePanel, false); }

// Leaves LevelIndex and gameMap untouched, so the scene that loads is the current level's own.
void LevelManager::Restart() {
    engine::Time::SetTimeScale(1.0f);
    RunCompleteTutorial();
    ShowLoadingPanel();
    const int level = TopCanvas::LevelIndex;
    StartCoroutine(LoadSceneNow(LevelSceneDelay(level), LevelScene()));
}

// A MatchDrawMP of 1 restarts free of charge, 0 charges the fee first, and other values do
// nothing. With a fee of 100, a balance of 99 opens the NotEnoughCoins panel, while 100 pays and
// restarts.
void LevelManager::ReMatchMultiPlayer() {
    if (TopCanvas::gameMode.Get() != GameMode::M) {
        return;
    }
    if (MatchDrawMP == 1) {
        ReStartGamePlay();
        return;
    }
    if (MatchDrawMP != 0) {
        return;
    }
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return;
    }
    const int difficulty = root->MatchDifficulty();
    // The difficulty indexes the fee list, so a value outside it ends the call before any coins
    // move.
    if (difficulty < 0 || difficulty >= static_cast<int>(root->MultiPlayerMatchFee.size())) {
        return;
    }
    const int fee = root->MultiPlayerMatchFee[static_cast<std::size_t>(difficulty)];
    auto& prefs = engine::Preferences::Get();
    if (Coins(prefs) < fee) {
        SetActiveIfPresent(NotEnoughCoins, true);
        return;
    }
    AddCoins(prefs, -fee);
    ReStartGamePlay();
}

// The rematch plays the same match level again once it is paid for.
void LevelManager::ReStartGamePlay() { Restart(); }

// Tells the menu which panel to open through static flags, which outlive this scene, and then
// schedules the menu scene.
void LevelManager::Home() {
    engine::Time::SetTimeScale(1.0f);
    MainMenuControlStatics::islevelselect = true;
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->playtimeAutoPop = false;
    }
    const GameMode mode = TopCanvas::gameMode;
    if (mode == GameMode::M) {
        // Tested first, so it wins when isInventory is set as well.
        if (isMultiPlayerMatches) {
            MainMenuControlStatics::toModeSelection = true;
            MainMenuControlStatics::toMultiPlayerMatches = true;
        } else if (isInventory) {
            MainMenuControlStatics::toGunSelection = true;
        } else {
            MainMenuControlStatics::toModeSelection = true;
        }
    } else if (!MainMenuAutonomousStatics::TutorialRound && mode != GameMode::B) {
        // Reached in modes other than M and B, and not during a tutorial round.
        MainMenuControlStatics::toLevelSelection = true;
    }
    // Has to follow the TutorialRound test above, because on level 1 this call clears that flag.
    RunCompleteTutorial();
    ShowLoadingPanel();
    if (!(IsPaused && (MainMenuAutonomousStatics::TutorialRound || pauseCounter > 2))) {
        StartCoroutine(LoadSceneNow(2.0f, GetBuildIndex(GameMap::MainMenu)));
    }
    engine::Log::Info(std::string(ToString(mode)) + " -----------");
}

// The flag must be set before Home reads it, and Home looks at it in mode M alone.
void LevelManager::GoToInventory() {
    isInventory = true;
    Home();
}

void LevelManager::GoToMultiPlayerMatches() {
    isMultiPlayerMatches = true;
    Home();
}

void LevelManager::WeaponUnlockTryButton() {
    MainMenuControlStatics::toGunSelection = true;
    LeaveForMenuPanel();
}

// The try button opens the menu on the panel its flag names.
void LevelManager::LeaveForMenuPanel() {
    engine::Time::SetTimeScale(1.0f);
    RunCompleteTutorial();
    ShowLoadingPanel();
    StartCoroutine(LoadSceneNow(2.0f, GetBuildIndex(GameMap::MainMenu)));
}

void LevelManager::Next() { StartCoroutine(NextRoutine()); }

// The wait here comes on top of the delay SetNextLevel picks. Going from level 9 to 10 in mode C
// takes 2 seconds here and 2 more before the scene loads.
engine::Routine LevelManager::NextRoutine() {
    engine::Time::SetTimeScale(1.0f);
    ShowLoadingPanel();
    co_await engine::WaitForSecondsRealtime{2.0f};
    SetNextLevel(false);
}

void LevelManager::SetNextLevel(bool) {
    // Must run before the index goes up: it acts only while LevelIndex is 1, so after the
    // increment a tutorial on level 1 would stay open.
    RunCompleteTutorial();
    TopCanvas::LevelIndex = TopCanvas::LevelIndex + 1;
    const int level = TopCanvas::LevelIndex;
    AnalyticsManager::Send("Level_Start" + std::to_string(level));
    const PrefabManagerSO& catalogue = GameData::Current().catalogue;
    const GameMode mode = TopCanvas::gameMode;
    // Levels count from 1 and the lists from 0, so level 1 reads entry 0. The branches below
    // compare the level with their mode's total before calling this, which keeps the index from
    // running past the end as long as the total matches the list.
    const auto mapOf = [level](const std::vector<ModeDictionary>& levels) {
        return levels[static_cast<std::size_t>(level - 1)].mapIndex;
    };
    if (mode == GameMode::F && level <= catalogue.getTotalLevelCountFloating()) {
        TopCanvas::gameMap = mapOf(catalogue.FloatingDictionaries);
        StartCoroutine(LoadSceneNow(0.0f, GetBuildIndex(TopCanvas::gameMap)));
    } else if (mode == GameMode::I && level <= catalogue.getTotalLevelCountInfinite()) {
        TopCanvas::gameMap = mapOf(catalogue.infiniteDictionaries);
        StartCoroutine(LoadSceneNow(0.0f, GetBuildIndex(TopCanvas::gameMap)));
    } else if ((mode == GameMode::C || mode == GameMode::R) && level <= catalogue.getTotalLevelCount()) {
        // Set before LevelScene is called, because that reads gameMap; in the other order the
        // previous level's map would load.
        TopCanvas::gameMap = mapOf(catalogue.modeDictionaries);
        StartCoroutine(LoadSceneNow(LevelSceneDelay(level), LevelScene()));
    } else {
        // Past the last level of a mode, or in a mode without a list above, the player goes back
        // to the menu.
        StartCoroutine(LoadSceneNow(1.5f, GetBuildIndex(GameMap::MainMenu)));
    }
}

// Waits in real time, so the delay passes even while the time scale is 0.
engine::Routine LevelManager::LoadSceneNow(float delay, int scene) {
    co_await engine::WaitForSecondsRealtime{delay};
    engine::LoadScene(scene);
}

// Shows the current tip and moves on to the next. With three tips the index runs 0, 1, 2 and then
// stays at 2, so the last tip repeats.
void LevelManager::ShowTipsOnLoading() {
    // An empty list must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound, which std::clamp does not allow.
    if (loadingTips.empty()) {
        return;
    }
    // Brings an index left over from a longer list back into range before it is used.
    tipIndex = std::clamp(tipIndex.Get(), 0, static_cast<int>(loadingTips.size()) - 1);
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root != nullptr && root->loadingTips != nullptr) {
        root->loadingTips->SetText(loadingTips[static_cast<std::size_t>(tipIndex.Get())]);
    }
    tipIndex = std::clamp(tipIndex.Get() + 1, 0, static_cast<int>(loadingTips.size()) - 1);
}

void LevelManager::CheckIfAllLevelsPurchased() {
    GameData::Current().catalogue.CheckIfAllLevelsUnlocked();
    StartCoroutine(IECheckInGameInAppOffers());
}

void LevelManager::CheckInGameInAppOffers() { StartCoroutine(IECheckInGameInAppOffers()); }

// Holds the event back for as long as isSubscribingEvents is set.
engine::Routine LevelManager::IECheckInGameInAppOffers() {
    co_await engine::WaitWhile{[] { return isSubscribingEvents.Get(); }};
    CheckInGameOffersEvent->Raise();
}

// Does nothing unless a tutorial round is running on level 1. The first call clears TutorialRound,
// so repeated calls on the way out are harmless.
void LevelManager::RunCompleteTutorial() {
    if (TopCanvas::LevelIndex == 1 && MainMenuAutonomousStatics::TutorialRound) {
        SkipTutorialButton();
    }
}

// Stores the completion in the preferences and clears the running flag at once; the interface
// reset follows in its own routine.
void LevelManager::SkipTutorialButton() {
    engine::Preferences::Get().SetInt(pk::pk_TutorialComplete, 1);
    MainMenuAutonomousStatics::TutorialRound = false;
    StartCoroutine(ResetDefaultUIState());
}

engine::Routine LevelManager::ResetDefaultUIState() {
    isNeckIndicated = false;
    // The neck hint is cleared before this wait, the event is raised after it.
    co_await engine::WaitWhile{[] { return isSubscribingEvents.Get(); }};
    ResetDefaultUIStateEvent->Raise(groupInteractable, false);
}

// Switches the parent of the gun in hand, which takes the gun with it. Without a controller or a
// gun only the map object changes.
void LevelManager::DisplayPlayerInEnvironment(bool state, const std::string&) {
    SetActiveIfPresent(mapObject, state);
    if (FPSController != nullptr) {
        if (engine::GameObject* gun = FPSController->CurrentGunObject()) {
            SetActiveIfPresent(gun->Parent(), state);
        }
    }
}

// The animator sits on the parent of the level text; if the text, its parent or the animator is
// absent, no title is shown.
void LevelManager::ShowLevelNumber() {
    engine::GameObject* title = LevelText != nullptr ? LevelText->Owner().Parent() : nullptr;
    if (auto* animator = title != nullptr ? title->GetComponent<engine::Animator>() : nullptr) {
        animator->SetBool("show", true);
    }
}

}  // namespace game
