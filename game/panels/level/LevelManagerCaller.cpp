/*
 * Relays calls made by name or by button on a placed panel to whichever LevelManager is live at
 * that moment. Sounds go through PlayOn, which picks one AudioSource field of the manager, and
 * plain operations go through Forward, which picks one of its methods. The two closing sequences
 * that are routines are started on the manager instead. Nothing is cached between calls, and a
 * call made with no live manager ends quietly.
 */
#include "game/panels/level/LevelManagerCaller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

// Looked up afresh on each call, so a panel that outlives one manager never acts through an old
// pointer. The result may be null, and the callers here test it.
LevelManager* Live() { return InstanceOf<LevelManager>(); }

// Takes a pointer to a field of LevelManager rather than the source itself, so the field is read
// only after the manager is known to exist. A source left null is skipped.
void PlayOn(engine::AudioSource* LevelManager::*source) {
    LevelManager* manager = Live();
    if (manager != nullptr && manager->*source != nullptr) {
        (manager->*source)->Play();
    }
}

// Args is deduced from both the method's signature and the values passed, and the two must agree
// exactly. Resume with false works because both give bool; passing 0 would give int and fail to
// compile.
template <class... Args>
void Forward(void (LevelManager::*operation)(Args...), Args... args) {
    if (LevelManager* manager = Live()) {
        (manager->*operation)(args...);
    }
}

}  // namespace

// The strings are the contract with the animations: renaming a method is free, but changing its
// string cuts off any animation that still uses the old one.
LevelManagerCaller::LevelManagerCaller() {
    // Animations reach the sounds by name.
    BindMethod("A_ImpactAudio", &LevelManagerCaller::A_ImpactAudio);
    BindMethod("A_InApp", &LevelManagerCaller::A_InApp);
    BindMethod("A_Fire", &LevelManagerCaller::A_Fire);
    BindMethod("A_Reload", &LevelManagerCaller::A_Reload);
    BindMethod("A_Scope", &LevelManagerCaller::A_Scope);
    BindMethod("A_Timer", &LevelManagerCaller::A_Timer);
    BindMethod("A_Unlocked", &LevelManagerCaller::A_Unlocked);
    BindMethod("A_BtnFwd", &LevelManagerCaller::A_BtnFwd);
    BindMethod("A_BtnBwd", &LevelManagerCaller::A_BtnBwd);
    BindMethod("A_LevelEnd", &LevelManagerCaller::A_LevelEnd);
    BindMethod("A_CoinsUpdate", &LevelManagerCaller::A_CoinsUpdate);
}

void LevelManagerCaller::A_ImpactAudio() { PlayOn(&LevelManager::AS_ImpactAudio); }
void LevelManagerCaller::A_InApp() { PlayOn(&LevelManager::Audio_InApp); }
void LevelManagerCaller::A_Fire() { PlayOn(&LevelManager::FireAudioSource); }
void LevelManagerCaller::A_Reload() { PlayOn(&LevelManager::as_Reload); }
void LevelManagerCaller::A_Scope() { PlayOn(&LevelManager::AudioScoreUpdate); }
void LevelManagerCaller::A_Timer() { PlayOn(&LevelManager::AudioTimer); }
void LevelManagerCaller::A_Unlocked() { PlayOn(&LevelManager::AudioUnlockItemPanel); }
void LevelManagerCaller::A_BtnFwd() { PlayOn(&LevelManager::Audio_BtnFWD); }
void LevelManagerCaller::A_BtnBwd() { PlayOn(&LevelManager::AudioBtnBWD); }
void LevelManagerCaller::A_LevelEnd() { PlayOn(&LevelManager::AudioLevelEnd); }
void LevelManagerCaller::A_CoinsUpdate() { PlayOn(&LevelManager::AudioCoinsUpdate); }

void LevelManagerCaller::CloseWatchRVPanel() { Forward(&LevelManager::CloseWatchRVPanel); }

// The routine is started on the manager, so it belongs to the manager and not to the panel that is
// closing.
void LevelManagerCaller::CloseBadgePanel() {
    if (LevelManager* manager = Live()) {
        manager->StartCoroutine(manager->CloseBadgePanelComplete());
    }
}

void LevelManagerCaller::SkipTutorialButton() { Forward(&LevelManager::SkipTutorialButton); }
void LevelManagerCaller::CloseInstructions() { Forward(&LevelManager::CloseInstructions); }
void LevelManagerCaller::GoHome() { Forward(&LevelManager::Home); }

// Switches the effects object off without destroying it, so the manager's pointer stays good for
// another showing.
void LevelManagerCaller::CloseCompleteEffects() {
    LevelManager* manager = Live();
    if (manager != nullptr && manager->CompleteEffects != nullptr) {
        manager->CompleteEffects->SetActive(false);
    }
}

void LevelManagerCaller::RestartLevel() { Forward(&LevelManager::Restart); }
void LevelManagerCaller::ReMatchMP() { Forward(&LevelManager::ReMatchMultiPlayer); }
void LevelManagerCaller::NewMatchMultiPlayer() { Forward(&LevelManager::GoToMultiPlayerMatches); }
void LevelManagerCaller::ResumeLevel() { Forward(&LevelManager::Resume, false); }
void LevelManagerCaller::Reward2X() { Forward(&LevelManager::DoubleReward2xNew); }
void LevelManagerCaller::ResumeLevelMultiPlayer() { Forward(&LevelManager::ResumeMultiPlayer, false); }
void LevelManagerCaller::NextLevel() { Forward(&LevelManager::Next); }
void LevelManagerCaller::WeaponUnlockTryButton() { Forward(&LevelManager::WeaponUnlockTryButton); }
void LevelManagerCaller::OnWeaponAvailableIgnore() {}

// Started on the manager for the same reason as the badge panel's closing routine.
void LevelManagerCaller::CloseGameComplete() {
    if (LevelManager* manager = Live()) {
        manager->StartCoroutine(manager->CloseGameEnding());
    }
}

}  // namespace game
