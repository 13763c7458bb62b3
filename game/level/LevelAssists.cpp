#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

void LevelManager::AutoShootToggleBtn(bool isClicked) {
    auto& prefs = engine::Preferences::Get();
    if (isClicked) {
        if (prefs.GetInt(pk::pk_AutoShootCounter) != 0) {
            isAutoShootOn = true;
        } else {
            // Out of uses: offer the rewarded video instead, with the level held still behind it.
            const auto autoShoot = static_cast<std::size_t>(FailureType::AutoShoot);
            if (autoShoot < failureMsgsIcons.size()) {
                tempFailureMsgs = failureMsgsIcons[autoShoot];
            }
            if (WatchRewardedVideoPanel != nullptr) {
                WatchRewardedVideoPanel->SetActive(true);
            }
            ShowMissionMessage(WatchVideoPanelClip);
            Pause(true);
        }
        AutoShootCounter();
    }
    if (AutoShootCounterText != nullptr) {
        AutoShootCounterText->SetText(std::to_string(prefs.GetInt(pk::pk_AutoShootCounter)));
    }
}

void LevelManager::AutoShootCounter() {
    auto& prefs = engine::Preferences::Get();
    const int counter = prefs.GetInt(pk::pk_AutoShootCounter);
    engine::Toggle* toggle =
        AutoShootControl != nullptr ? AutoShootControl->GetComponentInChildren<engine::Toggle>(true) : nullptr;
    if (counter > 0) {
        isAutoShootOn = true;
        prefs.SetInt(pk::pk_AutoShootCounter, counter - 1);
        if (toggle != nullptr) {
            toggle->SetInteractable(false);
        }
        prefs.SetInt(pk::pk_AutoShootTutorialShown, 1);
        if (AutoShootTutorial != nullptr) {
            AutoShootTutorial->SetActive(false);
        }
        return;
    }
    if (!isAutoShootOn && toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(true);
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
