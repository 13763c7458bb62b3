#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits on the menu's panels: their buttons call these, and each forwards to
// the live controller or state keeper, so a panel needs no reference to
// either and a press after they are gone does nothing.
class MainMenuControlCaller : public engine::Component {
public:
    void onMainPlayBtn();
    void OnPlay();
    void GunNext();
    void OnClickBackGunSelectionPanel();
    void CloseModeSelection();
    void BackLevelSelection();
    void SelectMode(int mode);
    void OnClickLevel(int level);
    void CloseMultiPlayerMatches();
    void CloseModeBuying();
    void BuyMode();
    void MatchDifficulty(int difficulty);

    void OnGunSelector(int index);
    void Gun_selection_arrows_right();
    void Gun_selection_arrows_left();
    void pickGunCategoryTab(int category);
    void SelectGun();
    void OnBuyGun();
    void OnBuyGun(int index);
    void OnWatchVideoGuns();
    // The upgrades act on the state keeper's gun; the panel shows the new level at once.
    void UpgradeDamage();
    void UpgradeRange();
    void UpgradeMagazine();

    void OpenStore(int tabIndex);
    void SetStoreTab(int tabIndex);
    void BackStore();

    void ExitButton();
    void CancelExit();
    void GameExit();
    void Setting();
    void BackSettings();
    void RateButton();
    void BackRate();
    void OnClickGooglePlay();
    void BackGooglePlay();
    void SpinButton();
    void BackSpinButton();
    void PlayTimeRoutine();
    void BackPlayTime();
    void DailyRewardsButton();
    void BackDailyRewards();
    void ShowDailyTaskEnginePanel();
    void BackDailyTasks();

    void OnAndroidTextSharingClick();
    void PrivacyPolicy();
    void KestrelmoorPlayStore();
    void OpenLinkedIn();
    void OpenYoutube();
    void OpenFacebook();
};

}  // namespace game
