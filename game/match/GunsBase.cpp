/*
 * Runs the alternating turns of a match as a chain of delayed calls. A finished shot or an expired
 * clock enters MultiPlayerModeStart, which flips GunMechanics::isAiTurn and schedules either
 * AiTurnNow and then AiFire, or PlayerTurn. The counters and flags live in statics of
 * LevelManager, LevelControl and GunMechanics, so scoring and the HUD see the same turn. After the
 * rival's last shot no further turn is scheduled, and MatchEndMP stops the clock and has the
 * totals compared.
 */
#include "game/match/GunsBase.h"
#include "game/core/SetActiveIfPresent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace {

LevelManager* Manager() { return InstanceOf<LevelManager>(); }
LevelControl* Control() { return InstanceOf<LevelControl>(); }
PlayerController* Player() { return InstanceOf<PlayerController>(); }

// Hurdle 0 is shown for the rival's turn and hurdle 1 for the player's; a level with fewer hurdles
// is left as it is.
void SetHurdle(std::size_t index, bool active) {
    LevelControl* control = Control();
    if (control != nullptr && index < control->Hurdles.size()) {
        SetActiveIfPresent(control->Hurdles[index], active);
    }
}

void SetTurnText(const std::string& text) {
    LevelManager* manager = Manager();
    if (manager != nullptr && manager->TurnNotificationText != nullptr) {
        manager->TurnNotificationText->SetText(text);
    }
}

// MatchDrawMP is set when the totals come out equal, and cleared once a later comparison finds a
// winner.
bool ShootOff() { return LevelManager::MatchDrawMP == 1; }

// A shoot-off is one shot each; otherwise the rival's fifth turn is its last.
bool RivalsLastShot() { return ShootOff() || LevelManager::AiTurnCounter >= LevelManager::kMatchRounds; }

}  // namespace

// Invoke and CancelInvoke find these methods by their text, so a renamed method needs the same
// change here, at its Invoke calls and in the list in MatchEndMP.
GunsBase::GunsBase() {
    BindMethod("TurnChangePanelON", &GunsBase::TurnChangePanelON);
    BindMethod("PanelChangeOFF", &GunsBase::PanelChangeOFF);
    BindMethod("AiTurnNow", &GunsBase::AiTurnNow);
    BindMethod("AiFire", &GunsBase::AiFire);
    BindMethod("MatchEndMP", &GunsBase::MatchEndMP);
    BindMethod("PlayerTurn", &GunsBase::PlayerTurn);
}

void GunsBase::Awake() {
    Instance = engine::Ref<GunsBase>(this);
    GunMechanics::MatchShotEvent->Add(this, &GunsBase::MultiPlayerModeStart);
    LevelControl::MatchTimeUpEvent->Add(this, &GunsBase::MultiPlayerModeStart);
    // These flags are static and can still hold the state of an earlier match, so they are reset
    // before the first turn.
    GunMechanics::isAiTurn = false;
    GunMechanics::isAiTarget = false;
    if (PlayerController* player = Player()) {
        player->AIGunSelect();
    }
    // The HUD was filled before the turn was known; the first turn is the player's.
    if (LevelManager* manager = Manager(); manager != nullptr && manager->isMultiPlayerModeSelect) {
        manager->ShowAmmoHUD();
    }
}

void GunsBase::OnDestroy() {
    GunMechanics::MatchShotEvent->Remove(this, &GunsBase::MultiPlayerModeStart);
    LevelControl::MatchTimeUpEvent->Remove(this, &GunsBase::MultiPlayerModeStart);
    // Cleared only if it still refers to this object, so a successor that has already registered
    // itself is kept.
    if (Instance->Get() == this) {
        Instance = engine::Ref<GunsBase>();
    }
}

// Called at the end of either side's turn; isAiTurn still names the side that has just finished
// and is flipped before anything else happens.
void GunsBase::MultiPlayerModeStart() {
    LevelManager* manager = Manager();
    if (manager == nullptr || !manager->isMultiPlayerModeSelect) {
        return;
    }
    if (!GunMechanics::isAiTurn) {
        // The player has shot or run out of time: the rival's turn.
        GunMechanics::isAiTurn = true;
        controlsHidden_ = true;
        manager->ReleasePlayerInput();
        manager->ShowAmmoHUD();
        // The scope comes off while the player's gun is still the current one; AiTurnNow switches
        // guns three seconds later.
        if (GunMechanics::isScoped) {
            if (GunMechanics* gun = Player() != nullptr ? Player()->CurrentGun() : nullptr) {
                gun->Scope(false);
            }
        }
        LevelControl::TimerStart = false;
        SetTurnText(Caption(TextId::MatchRivalTurn));
        ShowRoundText();
        // The panel appears after 0.6 seconds, the rival's turn begins after 3, and AiFire follows
        // 4 seconds into that turn, so the rival shoots about 7 seconds after the player's turn
        // ended.
        Invoke("TurnChangePanelON", 0.6f);
        InactivePlayerTurnChange();
        Invoke("AiTurnNow", 3.0f);
        return;
    }
    // The rival has shot: the player's turn, unless that was the rival's last shot and the match is being decided.
    GunMechanics::isAiTurn = false;
    // No PlayerTurn is scheduled here: AiFire has its own delayed call to MatchEndMP for this
    // case.
    if (RivalsLastShot()) {
        LevelControl::TimerStart = false;
        SetActiveIfPresent(manager->RivalTurnNotify, false);
        return;
    }
    // The round shown stops at kMatchRounds.
    if (LevelManager::RoundNumberMP < LevelManager::kMatchRounds) {
        LevelManager::RoundNumberMP.Get() += 1;
    }
    // This is the index of the player's score slot, not a number of points, so it moves on after a
    // miss too.
    LevelManager::PlayerScoreMP.Get() += 1;
    LevelControl::TimerStart = false;
    SetActiveIfPresent(manager->RivalTurnNotify, false);
    SetTurnText(Caption(TextId::MatchYourTurn));
    ShowRoundText();
    if (!ShootOff()) {
        Invoke("TurnChangePanelON", 1.0f);
    }
    PlayersPosiRotationReset();
    InactivePlayerTurnChange();
    Invoke("PlayerTurn", 4.0f);
}

void GunsBase::ShowRoundText() {
    LevelManager* manager = Manager();
    if (manager != nullptr && manager->LevelText != nullptr) {
        manager->LevelText->SetText(ShootOff()
                                        ? Caption(TextId::ShootOff)
                                        : Caption(TextId::HudRound, {std::to_string(LevelManager::RoundNumberMP.Get()),
                                                                     std::to_string(LevelManager::kMatchRounds)}));
    }
}

// AiTurnCounter is raised only when the rival's turn begins, so after the player's fifth shot it
// is still 4 and the panel shows once more.
void GunsBase::TurnChangePanelON() {
    ShowRoundText();
    if (LevelManager* manager = Manager();
        manager != nullptr && LevelManager::AiTurnCounter < LevelManager::kMatchRounds) {
        SetActiveIfPresent(manager->TurnNotificationPanel, true);
    }
}

void GunsBase::PanelChangeOFF() {
    if (LevelManager* manager = Manager();
        manager != nullptr && LevelManager::AiTurnCounter < LevelManager::kMatchRounds) {
        SetActiveIfPresent(manager->TurnNotificationPanel, false);
    }
}

// The animator flag is cleared before the border is switched off, while the object is still
// active. The alert flag on the level is cleared even if the border was not showing.
void GunsBase::InactivePlayerTurnChange() {
    LevelManager* manager = Manager();
    if (manager != nullptr && manager->TimeAlarmRedBorder != nullptr && manager->TimeAlarmRedBorder->ActiveSelf()) {
        if (auto* animator = manager->TimeAlarmRedBorder->GetComponent<engine::Animator>()) {
            animator->SetBool("active", false);
        }
        manager->TimeAlarmRedBorder->SetActive(false);
        if (manager->AudioTimer != nullptr) {
            manager->AudioTimer->Stop();
        }
    }
    if (LevelControl* control = Control()) {
        control->showTimeAlert = false;
    }
}

void GunsBase::StartTurnClock() {
    LevelManager* manager = Manager();
    if (manager != nullptr && manager->TimerText != nullptr) {
        manager->TimerText->SetColor(engine::Color::White());
    }
    if (LevelControl* control = Control()) {
        // The time is refilled before TimerStart goes up, so a turn does not start on what the
        // other side left over.
        control->timeRemaining = kTurnSeconds;
    }
    LevelControl::TimerStart = true;
}

void GunsBase::AiTurnNow() {
    LevelManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    SetActiveIfPresent(manager->RivalTurnNotify, true);
    PlayersPosiRotationReset();
    SetHurdle(0, true);
    SetHurdle(1, false);
    // Counts turns begun, so it is 5 during the rival's fifth turn, which is what RivalsLastShot
    // tests when that shot is fired.
    LevelManager::AiTurnCounter.Get() += 1;
    SetActiveIfPresent(manager->TurnNotificationPanel, false);
    StartTurnClock();
    GunMechanics::isAiTarget = true;
    if (PlayerController* player = Player()) {
        player->MultiPlayerGunSelecting(player->AiGunIndex);
    }
    Invoke("AiFire", 4.0f);
}

// The point of impact is chosen before the gun fires, because the shot flies to it.
void GunsBase::AiFire() {
    MultiPlayerExpertlevel();
    PlayerController* player = Player();
    GunMechanics* gun = player != nullptr ? player->CurrentGun() : nullptr;
    if (gun != nullptr) {
        gun->FireEffects();
        // The shot flies at the chosen point and hands the turn back at its end.
        gun->Fire_subRoutine();
    } else {
        // Without a gun there is no shot to hand the turn back, so it is handed over directly and
        // the match does not stall.
        MultiPlayerModeStart();
    }
    // Like PlayerScoreMP this is a slot index: it counts the rival's shots, hit or miss.
    LevelManager::AIScoreMP.Get() += 1;
    if (ShootOff()) {
        engine::Log::Info("Match draw.............");
        Invoke("MatchEndMP", 1.0f);
    } else if (RivalsLastShot()) {
        engine::Log::Info("Match draw Ai.............");
        Invoke("MatchEndMP", 1.0f);
    }
}

void GunsBase::MultiPlayerExpertlevel() {
    LevelControl* control = Control();
    if (control == nullptr) {
        return;
    }
    if (ShootOff()) {
        // In a shoot-off the rival loses to a 9 or a 10 and beats anything less.
        const int player = LevelManager::TotalScorePlayerMP;
        if (player >= 10) {
            control->GenrateNumber(9, 9);
        } else if (player == 9) {
            control->GenrateNumber(8, 8);
        } else {
            const int score = engine::Random::Range(9, 11);
            control->GenrateNumber(score, score);
        }
        return;
    }
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return;
    }
    // The rival's worst hit: 6 on easy up to 9 on expert; its best is always a 10.
    const int difficulty = root->MatchDifficulty();
    // A difficulty of 2 asks for a hit between 8 and 10; a negative one leaves the point as it
    // was.
    if (difficulty >= 0) {
        control->GenrateNumber(6 + difficulty, 10);
    }
}

void GunsBase::MatchEndMP() {
    engine::Log::Info("Match end mp.........");
    // Nothing of a turn may come back over the result.
    for (const char* turnCall : {"TurnChangePanelON", "AiTurnNow", "AiFire", "PlayerTurn"}) {
        CancelInvoke(turnCall);
    }
    if (LevelControl* control = Control()) {
        control->MatchFinishedMP();
    }
    LevelControl::TimerStart = false;
    LevelManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    if (manager->AudioTimer != nullptr) {
        manager->AudioTimer->Stop();
    }
    // The comparison comes last because a draw restarts the level from inside it; the pending
    // calls and the clock must be stopped by then.
    if (TopCanvas::gameMode.Get() == GameMode::M) {
        manager->MuLtiPlayerScoreCheck();
    }
}

// Undoes what AiTurnNow set up: the hurdles swap back, the player returns to the stand and gets
// the match gun again.
void GunsBase::PlayerTurn() {
    SetHurdle(0, false);
    SetHurdle(1, true);
    if (LevelControl* control = Control(); control != nullptr && Player() != nullptr) {
        Player()->GetTransform().SetPosition(control->playerPosition);
    }
    if (LevelManager* manager = Manager()) {
        SetActiveIfPresent(manager->TurnNotificationPanel, false);
    }
    StartTurnClock();
    if (PlayerController* player = Player()) {
        player->MultiPlayerGunSelecting(player->playerGunForMultiPlayer);
    }
    if (LevelManager* manager = Manager()) {
        manager->ShowAmmoHUD();
    }
    // The controls come back only after position, clock and gun are ready.
    controlsHidden_ = false;
}

void GunsBase::PlayersPosiRotationReset() {
    PlayerController* player = Player();
    LevelControl* control = Control();
    if (player == nullptr || control == nullptr) {
        return;
    }
    player->GetTransform().SetPosition(control->playerPosition);
    player->GetTransform().SetLocalEulerAngles({0.0f, control->playerYaw, 0.0f});
    if (player->lookControl != nullptr) {
        // The look control gets the same yaw as the transform, so both agree on where the player
        // faces.
        player->lookControl->SetDefaults(control->playerYaw, 0.0f);
    }
}

}  // namespace game
