/*
 * Answers the tutorial's events by showing one hint at a time and steering presses towards it.
 * Each step dims a whole panel group and then exempts the wanted buttons from that dimming, and
 * the default event takes all of it back. The handlers guard themselves with the tutorial flags,
 * so the events may also be raised in ordinary play. TutorialRound and TutorialRoundBuyGun are
 * shared with MainMenuTutorial, which clears both on a skip.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/SetUsableDimmed.h"
#include "game/core/TopCanvas.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuTutorial.h"

namespace game {

namespace {

using Tutorial = MainMenuTutorial;

// A control on the tutorial's road is pressable and drawn in full while the group around it is dimmed.
void KeepOnRoad(engine::CanvasGroup* group, bool keep) {
    if (group != nullptr) {
        group->SetIgnoreParentGroups(keep);
    }
}

bool IsShown(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

}  // namespace

// The events are static and outlive this menu, so each Add here needs its Remove in
// UnsubscribeTutorial; a handler left behind would be called on a destroyed controller. An event
// raised before this runs is missed.
void MainMenuControl::SubscribeTutorial() {
    Tutorial::SetSubStartTutorialEvent->Add(this, &MainMenuControl::CheckTutorialStart);
    Tutorial::SetSubDefaultTutorialEvent->Add(this, &MainMenuControl::refSetSubDefaultTutorial);
    Tutorial::TutorialPlayEvent->Add(this, &MainMenuControl::TutorialPlayEvent);
    Tutorial::TutorialModeBackEvent->Add(this, &MainMenuControl::TutorialModeBackEvent);
    Tutorial::TutorialRevolverSelectEvent->Add(this, &MainMenuControl::TutorialRevolverSelectEvent);
    Tutorial::TutorialGunSelectEvent->Add(this, &MainMenuControl::TutorialGunSelectEvent);
    Tutorial::TutorialInModeEvent->Add(this, &MainMenuControl::TutorialInModeEvent);
}

void MainMenuControl::UnsubscribeTutorial() {
    Tutorial::SetSubStartTutorialEvent->Remove(this, &MainMenuControl::CheckTutorialStart);
    Tutorial::SetSubDefaultTutorialEvent->Remove(this, &MainMenuControl::refSetSubDefaultTutorial);
    Tutorial::TutorialPlayEvent->Remove(this, &MainMenuControl::TutorialPlayEvent);
    Tutorial::TutorialModeBackEvent->Remove(this, &MainMenuControl::TutorialModeBackEvent);
    Tutorial::TutorialRevolverSelectEvent->Remove(this, &MainMenuControl::TutorialRevolverSelectEvent);
    Tutorial::TutorialGunSelectEvent->Remove(this, &MainMenuControl::TutorialGunSelectEvent);
    Tutorial::TutorialInModeEvent->Remove(this, &MainMenuControl::TutorialInModeEvent);
}

// Has to undo whatever any step did, since a skip can come at any of them. A new hint, dimmed
// group or exempted button belongs in these lists as well.
void MainMenuControl::refSetSubDefaultTutorial() {
    for (engine::GameObject* hint :
         {PlayButtonTutorial, GunSelectTutorial, GunNextTutorial, ModeCursorTutorial, Level1Tutorial}) {
        SetActiveIfPresent(hint, false);
    }
    for (engine::CanvasGroup* group : {MainMenu_CanvasGroup, GunSelection_CanvasGroup, ModeSelection_CanvasGroup}) {
        SetUsableDimmed(group, true);
    }
    for (engine::CanvasGroup* road :
         {PlayBtn_CanvasGroup, SelectGunBtn_CanvasGroup, GunNextBtn_CanvasGroup, ClassicMode_CanvasGroup}) {
        KeepOnRoad(road, false);
    }
    // The weapons toggle stands beside the card rather than on it, and stays in reach while the card is faded away.
    KeepOnRoad(WeaponsToggle_CanvasGroup, true);
    // The level row locked every level but the first while the tutorial ran.
    if (levelRow != nullptr && IsShown(LevelSelection)) {
        // Only a row on screen needs this; a hidden one is refreshed by ShowLevelSelection when it
        // opens.
        levelRow->Refresh(TopCanvas::gameMode);
    }
}

void MainMenuControl::CheckTutorialStart() {
    if (!TopCanvas::IsTutorialRunning()) {
        return;
    }
    // Dimming the group takes PLAY down with it, so the button is exempted right after.
    SetUsableDimmed(MainMenu_CanvasGroup, false);
    KeepOnRoad(PlayBtn_CanvasGroup, true);
    // The tutorial can be running with TutorialRound off; the panel is then dimmed but the hint
    // stays hidden.
    RunMainPlayBtnTut(MainMenuAutonomousStatics::TutorialRound);
}

void MainMenuControl::RunMainPlayBtnTut(bool interact) { SetActiveIfPresent(PlayButtonTutorial, interact); }

void MainMenuControl::TutorialPlayEvent() {
    if (!TopCanvas::IsTutorialRunning()) {
        return;
    }
    RunMainPlayBtnTut(false);
    SetUsableDimmed(GunSelection_CanvasGroup, false);
    // Both buttons are kept in reach because choosing a gun can swap one for the other;
    // ShowGunTutorialHint decides which of them is pointed at.
    KeepOnRoad(SelectGunBtn_CanvasGroup, true);
    KeepOnRoad(GunNextBtn_CanvasGroup, true);
    // Takes back the exemption the default state gives this toggle, so it is dimmed with the rest
    // of the gun panel.
    KeepOnRoad(WeaponsToggle_CanvasGroup, false);
    ShowGunTutorialHint();
}

// Works from what is on screen at the moment of the call, so the gun panel and its buttons must be
// up to date first. At most one hint shows: with NEXT and SELECT both visible, NEXT wins. Without
// a gunView both tests are false and both hints go off.
void MainMenuControl::ShowGunTutorialHint() {
    if (!TopCanvas::IsTutorialRunning() || !IsShown(GunSelection)) {
        return;
    }
    const bool nextShown = gunView != nullptr && IsShown(gunView->GunNextbtn);
    const bool selectShown =
        gunView != nullptr && gunView->SelectGunBtn != nullptr && IsShown(&gunView->SelectGunBtn->Owner());
    SetActiveIfPresent(GunNextTutorial, nextShown);
    // A gun not owned has no SELECT to point at: its buy button stands there instead.
    SetActiveIfPresent(GunSelectTutorial, !nextShown && selectShown);
}

void MainMenuControl::TutorialGunSelectEvent() {
    if (!TopCanvas::IsTutorialRunning()) {
        return;
    }
    SetActiveIfPresent(GunSelectTutorial, false);
    SetActiveIfPresent(GunNextTutorial, false);
    SetActiveIfPresent(ModeCursorTutorial, true);
    SetUsableDimmed(ModeSelection_CanvasGroup, false);
    KeepOnRoad(ClassicMode_CanvasGroup, true);
    // In the gun-buying round the gun panel is given back as soon as the player moves on. The flag
    // is then dropped, so coming back from the modes shows no gun hint unless it has been set
    // again.
    if (MainMenuAutonomousStatics::TutorialRoundBuyGun) {
        SetUsableDimmed(GunSelection_CanvasGroup, true);
    }
    MainMenuAutonomousStatics::TutorialRoundBuyGun = false;
}

void MainMenuControl::TutorialInModeEvent() {
    // Asks for the first round alone, so no level hint appears when only the gun-buying round is
    // on.
    if (MainMenuAutonomousStatics::TutorialRound) {
        SetActiveIfPresent(Level1Tutorial, true);
    }
}

void MainMenuControl::TutorialModeBackEvent() {
    if (MainMenuAutonomousStatics::TutorialRoundBuyGun) {
        ShowGunTutorialHint();
    }
}

// Dims the gun panel again for the gun-buying round. Unlike the PLAY step it exempts only SELECT
// and leaves NEXT as it was.
void MainMenuControl::TutorialRevolverSelectEvent() {
    if (!MainMenuAutonomousStatics::TutorialRoundBuyGun) {
        return;
    }
    SetUsableDimmed(GunSelection_CanvasGroup, false);
    KeepOnRoad(SelectGunBtn_CanvasGroup, true);
    KeepOnRoad(WeaponsToggle_CanvasGroup, false);
    ShowGunTutorialHint();
}

}  // namespace game
