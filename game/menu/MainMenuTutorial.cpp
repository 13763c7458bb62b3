/*
 * Reports the guided run's steps as static events and holds what surrounds them: the skip button,
 * the dimmed icon bar and the one-time opening of the wheel. The menu buttons call in, an event
 * goes out, and MainMenuControl changes its panels in answer.
 */
#include "game/menu/MainMenuTutorial.h"
#include "game/core/SetUsableDimmed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"

namespace game {

void MainMenuTutorial::Awake() { Instance = engine::Ref<MainMenuTutorial>(this); }

void MainMenuTutorial::OnDestroy() {
    // A newer instance may have registered before this one is destroyed; its entry must survive.
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<MainMenuTutorial>();
    }
}

void MainMenuTutorial::Start() {
    // The plain state comes first, since raising it after the start event would undo the dimming
    // and hints just set up.
    DefaultState();
    SetSubStartTutorialEvent->Raise();
    if (TopCanvas::IsTutorialRunning()) {
        if (skipTutorial != nullptr) {
            skipTutorial->SetActive(true);
        }
        SetUsableDimmed(TopIconBar_CanvasGroup, false);
    }
    if (MainMenuAutonomousStatics::AutoPopupWOF) {
        // Cleared before the wait begins, so one request opens the wheel once.
        MainMenuAutonomousStatics::AutoPopupWOF = false;
        StartCoroutine(OpenWheelOnceMenuIsUp());
    }
}

engine::Routine MainMenuTutorial::OpenWheelOnceMenuIsUp() {
    // The menu's start-up opens its first panel; the wheel must come after it, or that panel would cover it.
    co_await engine::WaitUntil{[] {
        // A missing controller ends the wait too, or it would never finish; the check after it
        // then opens nothing.
        const MainMenuControl* control = InstanceOf<MainMenuControl>();
        return control == nullptr || control->initSetupDone;
    }};
    if (MainMenuControl* control = InstanceOf<MainMenuControl>()) {
        control->SpinButton();
    }
}

void MainMenuTutorial::DefaultState() {
    SetSubDefaultTutorialEvent->Raise();
    SetUsableDimmed(TopIconBar_CanvasGroup, true);
    if (skipTutorial != nullptr) {
        skipTutorial->SetActive(false);
    }
}

void MainMenuTutorial::TutorialPlay() {
    if (TopCanvas::IsTutorialRunning()) {
        TutorialPlayEvent->Raise();
    }
}

// These four raise without a check; the handlers test the tutorial flags themselves.
void MainMenuTutorial::TutorialGunSelect() { TutorialGunSelectEvent->Raise(); }
void MainMenuTutorial::TutorialInMode() { TutorialInModeEvent->Raise(); }
void MainMenuTutorial::TutorialModeBack() { TutorialModeBackEvent->Raise(); }
void MainMenuTutorial::TutorialRevolverSelect() { TutorialRevolverSelectEvent->Raise(); }

void MainMenuTutorial::SkipTutorialButton() {
    // Flags and saved mark change before DefaultState, whose event refreshes an open level row:
    // the row must no longer find a tutorial under way.
    MainMenuAutonomousStatics::TutorialRoundBuyGun = false;
    MainMenuAutonomousStatics::TutorialRound = false;
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_TutorialComplete, 1);
    engine::Log::Info("Tutorial skipped in the menu");
    DefaultState();
    // The offers the tutorial kept back are due again.
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        keeper->CheckIfAllLevelsPurchased();
        keeper->CheckGunOffers();
    }
}

}  // namespace game
