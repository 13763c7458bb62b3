#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits on the level's panel templates: their buttons and animations call
// these, and each forwards to the live level controller, since a placed
// panel holds no reference to the scene it was placed in.
class LevelManagerCaller : public engine::Component {
public:
    LevelManagerCaller();

    void A_ImpactAudio();
    void A_InApp();
    void A_Fire();
    void A_Reload();
    void A_Scope();
    void A_Timer();
    void A_Unlocked();
    void A_BtnFwd();
    void A_BtnBwd();
    void A_LevelEnd();
    void A_CoinsUpdate();

    void CloseWatchRVPanel();
    void CloseBadgePanel();
    void SkipTutorialButton();
    void CloseInstructions();
    void GoHome();
    void CloseCompleteEffects();
    void RestartLevel();
    void ReMatchMP();
    void NewMatchMultiPlayer();
    void ResumeLevel();
    void Reward2X();
    void ResumeLevelMultiPlayer();
    void NextLevel();
    void WeaponUnlockTryButton();
    void OnWeaponAvailableIgnore();
    void CloseGameComplete();
};

}  // namespace game
