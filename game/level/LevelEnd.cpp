#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelHandshake.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RemoteServerAds.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

void EnableLevelControl(bool enabled) {
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->SetEnabled(enabled);
    }
}

int LevelNumber() { return TopCanvas::LevelIndex; }

// The stars a level's pay goes by; unlike the stars shown, a threshold of 0 is met by any score.
int PaidStars(int score, int one, int two, int three) {
    return score >= three ? 3 : score >= two ? 2 : score >= one ? 1 : 0;
}

// Which failure record a failure code shows; codes without a record keep the one shown before.
bool FailureTypeOf(const std::string& code, FailureType& type) {
    if (code == "TNA") {
        type = FailureType::TargetNotAchieved;
    } else if (code == "TUp") {
        type = FailureType::TimesUp;
    } else if (code == "NBL") {
        type = FailureType::OutOfAmmo;
    } else if (code == "HKd") {
        type = FailureType::HostageKilled;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Several checks may decide in the same hit (a hostage hit runs the common
// scoring steps afterwards, the last bullet may also empty the targets), so
// only the first decision of a level counts until a rewarded video lets a
// lost level go on.
void LevelManager::RunCompleteRoutine(const std::string& debug) {
    if (ended_ || LevelControl::isLevelComplete) {
        return;
    }
    ended_ = true;
    ReleasePlayerInput();
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->isPlayingGame = false;
    }
    LevelControl::isLevelComplete = true;
    LevelControl::TimerStart = false;
    EnableLevelControl(false);
    {
        // The win and what it earned are saved as one: a game closed, or killed, while the result is still being
        // shown finds the level passed and paid, never passed and unpaid. The panels only show the pay.
        auto& prefs = engine::Preferences::Get();
        engine::PreferenceTransaction save(prefs);
        const std::string_view progressKey = PrefabManagerSO::getModeLevelsPrefsKey(TopCanvas::gameMode);
        if (LevelNumber() >= prefs.GetInt(progressKey)) {
            prefs.SetInt(progressKey, LevelNumber());
        }
        if (TopCanvas::gameMode.Get() == GameMode::B) {
            AddToCounter(prefs, pk::pk_bonusLevelPlayed, 1);
        }
        // The achievement's bonus is part of this level's pay, so its mark is saved with the pay or not at all.
        Achievements(prefs);
        PayTheWin(prefs);
        // Level 1 won finishes the guided first run for good, even if the game is closed on the result panel. The
        // round itself ends on the way out, so the complete panel can still offer its done button.
        if (LevelNumber() == 1 && MainMenuAutonomousStatics::TutorialRound) {
            prefs.SetInt(pk::pk_TutorialComplete, 1);
        }
    }
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->ReportProgressAcheivements();
    }
    engine::Log::Info("Level " + std::to_string(LevelNumber()) + " won with " + std::to_string(StarsEarned()) +
                      " stars" + (debug.empty() ? "" : " (" + debug + ")"));
    ShowBadgePanel();
}

void LevelManager::ShowBadgePanel() {
    // A match runs its own result sequence between the rounds.
    if (engine::Preferences::Get().GetInt(pk::pk_MultiplayerMatch) == pk::MultiplayerMatchUnderway) {
        return;
    }
    const GameMap map = TopCanvas::gameMap;
    float delay = completeDelay;
    if (map == GameMap::SY || map == GameMap::TC) {
        completeDelay = 2.0f;
        delay = 2.0f;
    }
    StartCoroutine(subShowBadgePanel(delay));
}

engine::Routine LevelManager::subShowBadgePanel(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    const int score = currentScoreCount;
    if (score >= twoStarScore) {
        ++badgeCounter;
    }
    if (score >= threeStarScore) {
        ++badgeCounter;
    }
    SetActiveIfPresent(GamePlay, false);
    SetActiveIfPresent(currentLevelGO, false);
    DisplayPlayerInEnvironment(false, "subShowBadgePanel");
    SetActiveIfPresent(AutoShootControl, false);
    StartCoroutine(CloseBadgePanelComplete());
    ShowMissionMessage();
}

engine::Routine LevelManager::CloseBadgePanelComplete() {
    SetActiveIfPresent(MissionResult, false);
    StartCoroutine(CompletePanelUI());
    co_await engine::NextFrame{};
}

// A match pays its pot; every other level its earning, which the achievement score adds up.
void LevelManager::PayTheWin(engine::PreferenceStore& prefs) {
    if (TopCanvas::gameMode.Get() == GameMode::M) {
        coinsPaid_ = MatchPot();
    } else {
        coinsPaid_ = ComputeEarning();
        AddToCounter(prefs, pk::pk_AutoScore, coinsPaid_);
    }
    AddCoins(prefs, coinsPaid_);
}

int LevelManager::ComputeEarning() {
    const RewardRules& rules = GameData::Current().rewards;
    const int level = LevelNumber();
    const int score = currentScoreCount;
    bonusReward = CompleteAchievementReward + rules.BonusOf(IsRushMode, score, BulletsCount);
    if (const int stars = PaidStars(score, oneStarScore, twoStarScore, threeStarScore); stars > 0) {
        TotalEarning =
            SaturatingAdd(rules.stars[static_cast<std::size_t>(stars - 1)].Total(level), CompleteAchievementReward);
    } else {
        const bool permanentDouble = engine::Preferences::Get().GetInt(pk::pk_PermanentDouble) == 1;
        TotalEarning = SaturatingMultiply(SaturatingAdd(bonusReward, score),
                                          permanentDouble ? rules.permanentDoubleMultiplier : 1);
    }
    // The calendar's double coins for the day.
    TotalEarning = SaturatingMultiply(TotalEarning, std::max(1, TopCanvas::coinMultiplier.Get()));
    return TotalEarning;
}

engine::Routine LevelManager::CompletePanelUI() {
    SetActiveIfPresent(CompleteEffects, true);
    if (AudioLevelEnd != nullptr) {
        AudioLevelEnd->Play();
    }
    AnalyticsManager::Send("Level_Comp" + std::to_string(LevelNumber()));
    inCompleteGameEnding = true;
    if (CheckGameEnding()) {
        SetActiveIfPresent(GameEnding, true);
    } else {
        Invoke("Notify", 1.5f);
        SetActiveIfPresent(CompletePanel, true);
        co_await PanelHandshake(CompletePanel);
        CompleteUIEvent->Raise(groupInteractable);
        SetActiveIfPresent(FailPanel, false);
        RunEndScore(true);
    }
    ResetDefaultUIStateEvent->Raise(groupInteractable, false);
    if (LevelNumber() == 1 && MainMenuAutonomousStatics::TutorialRound) {
        co_await engine::WaitWhile{[] { return isSubscribingEvents.Get(); }};
        ResetDefaultUIStateEvent->Raise(groupInteractable, true);
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
}

void LevelManager::RunEndScore(bool run) {
    rewardBasicCounter = 0.0f;
    totalRewardCounter = 0.0f;
    bonusScoreCounter = 0.0f;
    ScoreAnim = run;
}

namespace {

float MoveTowards(float value, float target, float maxStep) {
    if (value < target) {
        return value + maxStep >= target ? target : value + maxStep;
    }
    return value - maxStep <= target ? target : value - maxStep;
}

}  // namespace

void LevelManager::EndScore() {
    const float step = static_cast<float>(ScoreSpeed) * 0.01f;
    const EndScoreParts due = EndScoreDue();
    rewardBasicCounter = MoveTowards(rewardBasicCounter, static_cast<float>(currentScoreCount), step);
    bonusScoreCounter = MoveTowards(bonusScoreCounter, static_cast<float>(bonusReward), step);
    // The panel splits the earning by stars; below one star the counted values stand.
    if (due.byStars) {
        rewardBasicCounter = due.basic;
        bonusScoreCounter = due.bonus;
    }
    if (rewardBasicCounter == due.basic && bonusScoreCounter == due.bonus) {
        totalRewardCounter = MoveTowards(totalRewardCounter, static_cast<float>(TotalEarning), 2.0f * step);
    }
    ShowEndScore(due);
    if (!onceCoinRun) {
        if (AudioCoinsUpdate != nullptr) {
            AudioCoinsUpdate->Play();
        }
        onceCoinRun = true;
    }
}

LevelManager::EndScoreParts LevelManager::EndScoreDue() const {
    if (const int stars = PaidStars(currentScoreCount, oneStarScore, twoStarScore, threeStarScore); stars > 0) {
        const StarPay& pay = GameData::Current().rewards.stars[static_cast<std::size_t>(stars - 1)];
        return {static_cast<float>(pay.basic.For(LevelNumber())),
                static_cast<float>(SaturatingAdd(pay.bonus.For(LevelNumber()), CompleteAchievementReward)), true};
    }
    return {static_cast<float>(currentScoreCount), static_cast<float>(bonusReward), false};
}

void LevelManager::ShowEndScore(const EndScoreParts& due) {
    // The panel shows what this level paid, so its figures add up to what the wallet got: a permanent double or
    // a doubling video scales the two parts as it scaled the pay.
    const float parts = due.basic + due.bonus;
    const float scale = parts > 0.0f ? static_cast<float>(TotalEarning) / parts : 1.0f;
    EndScoreEvent->Raise(rewardBasicCounter * scale, bonusScoreCounter * scale, totalRewardCounter,
                         SaturatingMultiply(TotalEarning, GameData::Current().rewards.videoRewardMultiplier),
                         rewardDoubled);
}

void LevelManager::RunFailedRoutine(const std::string& analyticString, const std::string& debug) {
    if (ended_ || LevelControl::isLevelFailed) {
        return;
    }
    ended_ = true;
    failureCode_ = analyticString;
    LevelControl::isLevelFailed = true;
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->isPlayingGame = false;
    }
    SetActiveIfPresent(GamePlay, false);
    LevelControl::TimerStart = false;
    FailureType type{};
    if (FailureTypeOf(analyticString, type)) {
        const auto index = static_cast<std::size_t>(type);
        if (index < failureMsgsIcons.size()) {
            tempFailureMsgs = failureMsgsIcons[index];
        }
        if (type == FailureType::TimesUp && AudioTimer != nullptr) {
            AudioTimer->Stop();
        }
    }
    engine::Log::Info("Level " + std::to_string(LevelNumber()) + " lost: " + analyticString +
                      (debug.empty() ? "" : " (" + debug + ")"));
    Invoke("FailRoutineUI", 1.5f);
    // Only a missed target score is final; every other loss may go on after a rewarded video.
    EnableLevelControl(analyticString != "TNA");
}

void LevelManager::FailRoutineUI() {
    AnalyticsManager::Send("Level_Fail" + std::to_string(LevelNumber()));
    inCompleteGameEnding = false;
    // The game-ending panel congratulates the player on every rush level done, so only a win may show it: losing
    // the last rush level is a loss like any other.
    SetActiveIfPresent(FailPanel, true);
    SetActiveIfPresent(CompletePanel, false);
    if (RemoteServerAds::ConfigAd) {
        AdsController::Get().ShowInterstitialAd(false);
    } else {
        auto& prefs = engine::Preferences::Get();
        const int shown = SaturatingAdd(prefs.GetInt(pk::pk_AdShown), 1);
        prefs.SetInt(pk::pk_AdShown, shown);
        if (shown >= 2) {
            engine::Log::Info("advalue" + std::to_string(shown));
            AdsController::Get().ShowInterstitialAd(false);
            prefs.SetInt(pk::pk_AdShown, 0);
        }
    }
    ShowMissionMessage(FailureAudClp);
    SetActiveIfPresent(currentLevelGO, false);
    DisplayPlayerInEnvironment(false, "FailRoutineUI");
}

void LevelManager::ShowMissionMessage(std::shared_ptr<const engine::AudioClip> clip) {
    if (AudioTimer != nullptr) {
        AudioTimer->Stop();
    }
    if (AudioLevelEnd == nullptr) {
        return;
    }
    AudioLevelEnd->SetClip(clip != nullptr ? clip : AudioDefaultLevelEnd);
    AudioLevelEnd->Play();
}

bool LevelManager::CheckGameEnding() const {
    return TopCanvas::gameMode.Get() == GameMode::R &&
           LevelNumber() == GameData::Current().catalogue.getTotalLevelCount();
}

engine::Routine LevelManager::CloseGameEnding() {
    // Only a win reaches the game-ending panel, so the complete panel follows it.
    SetActiveIfPresent(GameEnding, false);
    SetActiveIfPresent(CompletePanel, true);
    co_await PanelHandshake(CompletePanel);
    CompleteUIEvent->Raise(groupInteractable);
    Invoke("Notify", 4.0f);
    RunEndScore(true);
}

void LevelManager::CloseWatchRVPanel() { SetActiveIfPresent(WatchRewardedVideoPanel, false); }

// Offline the mail could not be sent anyway, so the button then does nothing; nor without an address to send it to.
void LevelManager::OnGiveFeedback() {
    engine::IntentsService& intents = engine::Services::Intents();
    if (intents.IsOnline() && !feedbackRecipient.empty()) {
        intents.Open(engine::MailAddress(feedbackRecipient, feedbackSubject, feedbackText));
    }
}

}  // namespace game
