/*
 * Handles what a level gives beyond its normal pay: the video multiplier, the match pot,
 * achievements, the notice of an affordable gun, and play that goes on after a rewarded video.
 * Coins, counters and paid marks are kept in the preferences, while the manager's fields carry the
 * amounts the panels show. Doubling saves its coins first and calls Notify a moment later, so the
 * gun check sees the new balance. A video reward other than the replay clears the failed state,
 * hides the panels and ends in Resume.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/GunNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelHandshake.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsController.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Only the guns sold for coins are announced; the two heaviest come from offers.
constexpr int kLastAnnouncedGun = static_cast<int>(GunNames::Sniper);
constexpr int kLevelsPerAchievement = 5;

int LevelNumber() { return TopCanvas::LevelIndex; }

}  // namespace

// Only asks for the video; no coins move until DoubleRewarded runs.
void LevelManager::DoubleReward2xNew() {
    engine::Log::Info("I am in 2x reward...........");
    AdsController::Get().ShowRewardedVideoAd(AdsController::kDoubleRewardOption);
}

void LevelManager::DoubleRewarded() { StartCoroutine(DoubleReward()); }

engine::Routine LevelManager::DoubleReward() {
    // With earnings of 200 and a multiplier of 2 this is 400: the event and the achievement score
    // get 400, while the balance gains 200, as the first 200 were saved before.
    doubleAmountReward = SaturatingMultiply(TotalEarning, GameData::Current().rewards.videoRewardMultiplier);
    co_await engine::WaitWhile{[] { return isSubscribingEvents.Get(); }};
    DoubleRewardEvent->Raise(doubleAmountReward);
    {
        // The level's pay is already saved; the video adds what multiplying it adds, and the achievement score the
        // multiplied pay, together.
        auto& prefs = engine::Preferences::Get();
        // Lives only to the end of this block, so the transaction is over before the score is
        // shown and Notify is scheduled.
        engine::PreferenceTransaction save(prefs);
        AddCoins(prefs, doubleAmountReward - TotalEarning);
        AddToCounter(prefs, pk::pk_AutoScore, doubleAmountReward);
    }
    // Needs the old TotalEarning. Once that is overwritten below, the difference would be 0.
    coinsPaid_ = SaturatingAdd(coinsPaid_, doubleAmountReward - TotalEarning);
    onceCoinRun = false;
    rewardDoubled = true;
    TotalEarning = doubleAmountReward;
    ShowEndScore(EndScoreDue());
    Invoke("Notify", 0.25f);
}

// The pot is the fee of the chosen difficulty times the multiplier: a fee of 500 and a multiplier
// of 2 give 1000. Without a canvas, or with a difficulty outside the fee list, it is 0.
int LevelManager::MatchPot() {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return 0;
    }
    const int difficulty = root->MatchDifficulty();
    if (difficulty < 0 || difficulty >= static_cast<int>(root->MultiPlayerMatchFee.size())) {
        return 0;
    }
    return SaturatingMultiply(GameData::Current().rewards.matchPotMultiplier,
                              root->MultiPlayerMatchFee[static_cast<std::size_t>(difficulty)]);
}

// Looks for the lowest-numbered gun that is not owned, is in the catalogue and can be paid for,
// and stops there. With gun 1 owned, gun 2 at 3000, gun 3 at 2000 and 2500 coins, it picks gun 3.
void LevelManager::Notify() {
    if (TopCanvas::gameMode.Get() == GameMode::M) {
        return;
    }
    const auto& prefs = engine::Preferences::Get();
    const int coins = Coins(prefs);
    for (int gun = 1; gun <= kLastAnnouncedGun; ++gun) {
        const GunSpecs* specs = GameData::Current().FindGun(static_cast<GunNames>(gun));
        if (IsGunOwned(prefs, static_cast<GunNames>(gun)) || specs == nullptr || coins < specs->BuyRequirement) {
            OpenNewGunNotif = false;
            // Reset on each gun passed over, so -1 is what remains when none qualifies.
            MainMenuAutonomousStatics::GunToUnlock = -1;
            continue;
        }
        MainMenuAutonomousStatics::GunToUnlock = gun;
        // gunToUnlockPrecedence holds the highest gun announced so far. If it is 3, gun 2 becoming
        // affordable does not raise the notice, but gun 4 does.
        if (gunToUnlockPrecedence < gun) {
            OpenNewGunNotif = true;
            gunToUnlockPrecedence = gun;
        }
        if (OpenNewGunNotif && !MainMenuAutonomousStatics::TutorialRound) {
            // Pictures start at gun 1, so gun 1 uses entry 0. A gun without a picture still gets
            // its panel, with an empty sprite.
            const auto picture = static_cast<std::size_t>(gun - 1);
            StartCoroutine(
                ShowWeaponUnlockedPanel(picture < GunSprites.size() ? GunSprites[picture] : engine::Sprite{}));
        }
        break;
    }
    ShowTipsOnLoading();
}

// OpenNewGunNotif is read after the handshake, so the event carries its value at that moment, not
// the one from when the routine was started.
engine::Routine LevelManager::ShowWeaponUnlockedPanel(engine::Sprite sprite) {
    co_await PanelHandshake(CompletePanel);
    ShowWeaponUnlockedEvent->Raise(sprite, OpenNewGunNotif);
    if (AudioUnlockItemPanel != nullptr) {
        AudioUnlockItemPanel->Play();
    }
}

void LevelManager::Achievements(engine::PreferenceStore& prefs) {
    // Cleared before the checks, so that each early return leaves no achievement and a reward of 0
    // from an earlier level behind.
    TopCanvas::achievementIndex = -1;
    CompleteAchievementReward = 0;
    if (TopCanvas::gameMode.Get() != GameMode::C || LevelNumber() == 0 || prefs.GetInt(pk::pk_PlayerConnect) != 1) {
        return;
    }
    const int progress = prefs.GetInt(PrefabManagerSO::getModeLevelsPrefsKey(GameMode::C));
    if (progress <= 0 || progress % kLevelsPerAchievement != 0) {
        return;
    }
    // Progress 10 gives index 2, while 12 was turned away above. The smallest index is 1, so entry
    // 0 of the reward list is never paid out here.
    const int index = progress / kLevelsPerAchievement;
    const std::vector<int>& rewards = GameData::Current().rewards.achievementRewards;
    if (index >= static_cast<int>(rewards.size())) {
        engine::Log::Warning("headsUp: no achievement reward for index " + std::to_string(index));
        return;
    }
    // A replay, or a level won again after a reset of the progress, never pays the same achievement twice.
    if (IsAchievementPaid(prefs, index)) {
        return;
    }
    TopCanvas::achievementIndex = index;
    CompleteAchievementReward = rewards[static_cast<std::size_t>(index)];
    // The mark goes into the store passed in. The coins are not added here; the amount is left in
    // CompleteAchievementReward.
    MarkAchievementPaid(prefs, index);
}

// The replay reward restarts the level and is done. The others apply their own gain in the switch
// and then share the steps that bring the level back into play.
void LevelManager::ExtraVideoReward(RewardedVideo rewardedVideo) {
    if (rewardedVideo == RewardedVideo::ReplayBonusLvl) {
        Restart();
        return;
    }
    ReleasePlayerInput();
    GunMechanics* gun = FPSController != nullptr ? FPSController->CurrentGun() : nullptr;
    if (gun != nullptr) {
        gun->Reload();
    }
    LevelControl* control = InstanceOf<LevelControl>();
    const RewardRules& rules = GameData::Current().rewards;
    switch (rewardedVideo) {
        case RewardedVideo::ExtraAmmo:
            // The extra shots of the gun in hand: the multiplier pass below divides by the gun's bullet factor.
            BulletsCount = rules.extraShots * HMGAmmoMultiplier;
            break;
        case RewardedVideo::ExtraTime:
            if (control != nullptr) {
                control->timeRemaining = rules.extraTimeSeconds;
            }
            // Extra time also needs the alert, the red border and the timer colour put back, which
            // the hostage case does.
            [[fallthrough]];
        case RewardedVideo::ExtraTimeOnHostage:
            if (control != nullptr) {
                control->showTimeAlert = false;
            }
            if (TimeAlarmRedBorder != nullptr) {
                TimeAlarmRedBorder->SetActive(false);
            }
            if (TimerText != nullptr) {
                TimerText->SetColor(engine::Color::White());
            }
            break;
        case RewardedVideo::AutoShootPowerUp: {
            engine::Preferences::Get().SetInt(pk::pk_AutoShootCounter, rules.autoShots);
            isAutoShootOn = true;
            auto* toggle =
                AutoShootControl != nullptr ? AutoShootControl->GetComponentInChildren<engine::Toggle>(true) : nullptr;
            // The video switched auto-shoot on: the switch shows it, locked as after a switch-on.
            if (toggle != nullptr) {
                // Set without notifying, so the toggle's change handler does not run for a switch
                // the player did not make.
                toggle->SetIsOnWithoutNotify(true);
                toggle->SetInteractable(false);
            }
            if (AutoShootCounterText != nullptr) {
                AutoShootCounterText->SetText(std::to_string(rules.autoShots));
            }
            break;
        }
        default:
            break;
    }
    CheckAmmoMultiplier();
    if (WatchRewardedVideoPanel != nullptr) {
        WatchRewardedVideoPanel->SetActive(false);
    }
    if (FailPanel != nullptr) {
        FailPanel->SetActive(false);
    }
    // The auto-shoot offer paused the level behind its pause panel; play goes on now, so nothing may stay over it.
    if (PausePanel != nullptr) {
        PausePanel->SetActive(false);
    }
    if (GamePlay != nullptr) {
        GamePlay->SetActive(true);
    }
    // A fail screen still waiting to open would otherwise appear over the resumed level.
    CancelInvoke("FailRoutineUI");
    if (control != nullptr) {
        control->isPlayingGame = true;
        control->SetEnabled(true);
    }
    LevelControl::isLevelFailed = false;
    // A level that is already complete stays ended; otherwise it can end again.
    ended_ = LevelControl::isLevelComplete;
    failureCode_.clear();
    // Called as internal because the pause panel was hidden above. It restarts the countdown and
    // wakes the targets, so it comes after the control is enabled and the failure cleared.
    Resume(true);
}

void LevelManager::LevelSkipDone() {
    auto& prefs = engine::Preferences::Get();
    const std::string_view key = PrefabManagerSO::getModeLevelsPrefsKey(TopCanvas::gameMode);
    // Saved progress never goes down: skipping level 7 with 5 saved stores 7, with 9 saved it
    // leaves 9.
    if (TopCanvas::LevelIndex >= prefs.GetInt(key)) {
        prefs.SetInt(key, TopCanvas::LevelIndex);
    }
    // Raises LevelIndex, so the skipped level has to be saved before this call.
    SetNextLevel(false);
    // SetNextLevel does not open the loading panel itself, unlike the route through Next.
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->ShowLoadingPanel(true);
    }
}

}  // namespace game
