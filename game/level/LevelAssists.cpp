#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Level 1 teaches the basics alone; the assist hints start on the levels after it.
constexpr int kFirstAutoShootHintLevel = 2;
constexpr int kFirstWeaponChangeHintLevel = 3;

engine::Toggle* ToggleOf(engine::GameObject* control) {
    return control != nullptr ? control->GetComponentInChildren<engine::Toggle>(true) : nullptr;
}

}  // namespace

void LevelManager::ShowAssistControls() {
    auto& prefs = engine::Preferences::Get();
    const int level = TopCanvas::LevelIndex;
    const bool match = TopCanvas::gameMode.Get() == GameMode::M;
    // The weapon-change button shows once a second gun is owned, and never in a match.
    const bool weaponChangeShown = prefs.GetInt(pk::pk_GunBought) > 0 && !match;
    SetActiveIfPresent(weaponChangeTutorial, weaponChangeShown && level >= kFirstWeaponChangeHintLevel &&
                                                 prefs.GetInt(pk::pk_WeaponChangeTutorialShown) == 0);
    // Auto-shoot fires only at bottles, so a level without any, and a match, shows neither the control nor
    // its hint: a hint must never point at a control that is not there.
    const bool autoShootUseful = bottlesPresent && !match;
    const bool autoShootHint =
        autoShootUseful && level >= kFirstAutoShootHintLevel && prefs.GetInt(pk::pk_AutoShootTutorialShown) == 0;
    SetActiveIfPresent(AutoShootTutorial, autoShootHint);
    SetActiveIfPresent(AutoShootControl,
                       autoShootUseful && (autoShootHint || prefs.GetInt(pk::pk_AutoShootTutorialShown) == 1));
    if (!prefs.HasKey(pk::pk_AutoShootCounter)) {
        prefs.SetInt(pk::pk_AutoShootCounter, GameData::Current().rewards.autoShots);
    }
    if (AutoShootCounterText != nullptr) {
        AutoShootCounterText->SetText(std::to_string(prefs.GetInt(pk::pk_AutoShootCounter)));
    }
}

bool LevelManager::AutoShootCanFire() const {
    const LevelControl* control = InstanceOf<LevelControl>();
    return control != nullptr && control->isPlayingGame && LevelControl::TimerStart && !IsPaused && !ended_ &&
           BulletsCount > 0 && control->AnyBottleStanding();
}

void LevelManager::AutoShootToggleBtn(bool isClicked) {
    auto& prefs = engine::Preferences::Get();
    // Once on, auto-shoot stays on for the level: switching it on again spends nothing.
    if (isClicked && !isAutoShootOn) {
        if (!AutoShootCanFire()) {
            // Nothing could be shot (no bottle left, no bullet, or the level is not in play): the switch goes
            // back and the use is kept.
            if (engine::Toggle* toggle = ToggleOf(AutoShootControl)) {
                toggle->SetIsOnWithoutNotify(false);
            }
        } else if (prefs.GetInt(pk::pk_AutoShootCounter) > 0) {
            isAutoShootOn = true;
            AutoShootCounter();
        } else {
            // Out of uses: offer the rewarded video instead, with the level held still behind it.
            const auto autoShoot = static_cast<std::size_t>(FailureType::AutoShoot);
            if (autoShoot < failureMsgsIcons.size()) {
                tempFailureMsgs = failureMsgsIcons[autoShoot];
            }
            SetActiveIfPresent(WatchRewardedVideoPanel, true);
            ShowMissionMessage(WatchVideoPanelClip);
            Pause(true);
            AutoShootCounter();
        }
    }
    if (AutoShootCounterText != nullptr) {
        AutoShootCounterText->SetText(std::to_string(prefs.GetInt(pk::pk_AutoShootCounter)));
    }
}

void LevelManager::AutoShootCounter() {
    auto& prefs = engine::Preferences::Get();
    const int counter = prefs.GetInt(pk::pk_AutoShootCounter);
    engine::Toggle* toggle = ToggleOf(AutoShootControl);
    if (counter > 0) {
        isAutoShootOn = true;
        prefs.SetInt(pk::pk_AutoShootCounter, counter - 1);
        // Locked on for the rest of the level, so no second press can spend another use.
        if (toggle != nullptr) {
            toggle->SetInteractable(false);
        }
        prefs.SetInt(pk::pk_AutoShootTutorialShown, 1);
        SetActiveIfPresent(AutoShootTutorial, false);
        return;
    }
    // No use to spend: the switch springs back to off.
    if (!isAutoShootOn && toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(false);
    }
    isAutoShootOn = false;
}

void LevelManager::RoutineResetPlayerView() {
    resetPlayerView = true;
    InvokeRepeating("ResetPlayerView", 0.1f, 0.01f);
    Invoke("StopResetPlayerView", 1.0f);
}

void LevelManager::ResetPlayerView() {
    if (resetPlayerView && FPSController != nullptr) {
        FPSController->ResetPlayerView();
    }
}

void LevelManager::StopResetPlayerView() {
    resetPlayerView = false;
    CancelInvoke("ResetPlayerView");
}

}  // namespace game
