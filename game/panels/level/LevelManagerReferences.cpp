/*
 * Fills a level panel with the controller's state and keeps it current through the controller's
 * static events. Awake runs the start actions, subscribes the handlers for the panel's kind and
 * then prepares its contents, all with the shared isSubscribingEvents flag raised. Most handlers
 * check gPanel and start a routine that waits for the end of the frame before reading LevelManager
 * or LevelControl, so values set later in the same frame are still picked up. OnDisable takes the
 * handlers off again, and OnEnable refreshes a panel that is shown once more.
 */
#include "game/panels/level/LevelManagerReferences.h"
#include "game/core/SetActiveIfPresent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/OfferAvailability.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/panels/level/RollingNumber.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// May be null, so each use below tests it or falls back to a neutral value such as a score of 0.
LevelManager* Manager() { return InstanceOf<LevelManager>(); }

bool IsMatch() { return TopCanvas::gameMode.Get() == GameMode::M; }

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void SetSprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image != nullptr) {
        image->SetSprite(sprite);
    }
}

// A figure as a whole number; a text that rolls its number counts up towards it instead.
void ShowFigure(engine::Text* text, float value) {
    if (text == nullptr) {
        return;
    }
    // The RollingNumber is looked for on the text's own object, so adding or leaving out that
    // component is what decides between counting up and showing the figure at once.
    if (auto* rolling = text->Owner().GetComponent<RollingNumber>()) {
        rolling->SetTarget(value);
    } else {
        // Rounds to the nearest whole number, halves away from zero: 12.5 shows as 13.
        text->SetText(std::to_string(std::llround(value)));
    }
}

void SetInteractableIfPresent(engine::CanvasGroup* group, bool usable) {
    if (group != nullptr) {
        group->SetInteractable(usable);
    }
}

// Minutes and seconds as "mm:ss"; a negative time shows as zero.
std::string MinutesSeconds(int seconds) {
    // 125 gives "02:05" and -3 gives "00:00". Minutes are not wrapped into hours, so 3600 gives
    // "60:00".
    const int clamped = std::max(0, seconds);
    // The largest int gives "35791394:07", which is 12 characters with its terminator, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", clamped / 60, clamped % 60);
    return text;
}

void RunActions(const LevelManagerReferences::ActionList& actions) {
    for (const auto& action : actions) {
        // Calling an empty std::function throws, so unset entries are passed over. An action must
        // not add to or remove from the list it runs in, as that would invalidate this loop.
        if (action) {
            action();
        }
    }
}

}  // namespace

LevelManagerReferences::LevelManagerReferences() {
    // Makes the step reachable by string; the string has to stay equal to the one used to invoke
    // it.
    BindMethod("ShowBottleFilling", &LevelManagerReferences::ShowBottleFilling);
}

// Everything a panel learns at creation happens while the controller holds its events back.
void LevelManagerReferences::Awake() {
    // The flag is static and thus shared by all panels. It has to be lowered again at the end, so
    // no early return may be added between here and there.
    LevelManager::isSubscribingEvents = true;
    RunActions(OnStart);
    // gPanel must have its final value by now, since it selects the handlers to add and, later,
    // the ones to remove.
    Subscribe();
    // The preparations that start routines only get them going here; their texts are filled at the
    // end of the frame, when the flag is already down.
    switch (gPanel) {
        case GamePanels::LevelResults:
            PrepareResults();
            break;
        case GamePanels::LevelInstructions:
            LevelInstructions();
            break;
        case GamePanels::LevelPause:
            // Mode B offers no restart from the pause panel.
            SetActiveIfPresent(btnRestartOnPause, TopCanvas::gameMode.Get() != GameMode::B);
            break;
        case GamePanels::LevelFail:
            PrepareFail();
            break;
        case GamePanels::LevelComplete:
            PrepareComplete();
            break;
        case GamePanels::RewardedVideo:
            ShowWatchVideoData();
            break;
    }
    LevelManager::isSubscribingEvents = false;
}

// A panel shown again in the same level, after a second loss, tells this loss's reason rather than the first one.
void LevelManagerReferences::OnEnable() {
    // The first enabling belongs to creation, where Awake has the panel prepared, so it is only
    // noted.
    if (!shownBefore_) {
        shownBefore_ = true;
        return;
    }
    // Both can be called without asking for the kind, because each returns at once on a panel it
    // isn't meant for.
    ShowFailDataEvent();
    ShowWatchVideoData();
}

// Handlers are added in Awake alone, so a panel that is hidden and shown again gets its data
// through OnEnable rather than through events.
void LevelManagerReferences::OnDisable() { Unsubscribe(); }

// Adds the handlers for this panel's kind. Cases that return early add nothing and leave
// subscribed_ false, which later tells Unsubscribe to do nothing. A handler added here needs its
// matching Remove there, or the event would keep pointing at a disabled panel.
void LevelManagerReferences::Subscribe() {
    using Self = LevelManagerReferences;
    switch (gPanel) {
        case GamePanels::LevelResults:
            LevelManager::ShowResultsPanelsEvent->Add(this, &Self::ShowResultsPanels);
            LevelManager::BadgePanelEvent->Add(this, &Self::ShowBadgePlacement);
            break;
        case GamePanels::LevelInstructions:
            LevelManager::LevelInstructionsEvent->Add(this, &Self::LevelInstructions);
            break;
        case GamePanels::LevelPause:
            return;
        case GamePanels::LevelFail:
            // In a match the fail panel follows no events, just as PrepareFail leaves its contents
            // alone.
            if (IsMatch()) {
                return;
            }
            LevelManager::CheckInGameOffersEvent->Add(this, &Self::CheckInGameInAppOffers);
            LevelManager::ShowFailDataEvent->Add(this, &Self::ShowFailDataEvent);
            break;
        case GamePanels::LevelComplete:
            if (IsMatch()) {
                return;
            }
            LevelManager::ResetDefaultUIStateEvent->Add(this, &Self::ResetDefaultUIStateEvent);
            LevelManager::CompleteUIEvent->Add(this, &Self::CompleteUIEvent);
            LevelManager::ShowWeaponUnlockedEvent->Add(this, &Self::ShowWeaponUnlockedPanel);
            LevelManager::EndScoreEvent->Add(this, &Self::EndScoreEvent);
            LevelManager::DoubleRewardEvent->Add(this, &Self::DoubleRewardEvent);
            break;
        case GamePanels::RewardedVideo:
            LevelManager::ShowWatchVideoDataEvent->Add(this, &Self::ShowWatchVideoData);
            break;
    }
    subscribed_ = true;
}

// Mirrors Subscribe and may be called repeatedly: the flag is dropped first, so a second call
// finds nothing to do. It doesn't ask for the game mode again, because subscribed_ already records
// what was decided at creation, even if the mode has changed since.
void LevelManagerReferences::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    using Self = LevelManagerReferences;
    switch (gPanel) {
        case GamePanels::LevelResults:
            LevelManager::ShowResultsPanelsEvent->Remove(this, &Self::ShowResultsPanels);
            LevelManager::BadgePanelEvent->Remove(this, &Self::ShowBadgePlacement);
            break;
        case GamePanels::LevelInstructions:
            LevelManager::LevelInstructionsEvent->Remove(this, &Self::LevelInstructions);
            break;
        case GamePanels::LevelPause:
            break;
        case GamePanels::LevelFail:
            LevelManager::CheckInGameOffersEvent->Remove(this, &Self::CheckInGameInAppOffers);
            LevelManager::ShowFailDataEvent->Remove(this, &Self::ShowFailDataEvent);
            break;
        case GamePanels::LevelComplete:
            LevelManager::ResetDefaultUIStateEvent->Remove(this, &Self::ResetDefaultUIStateEvent);
            LevelManager::CompleteUIEvent->Remove(this, &Self::CompleteUIEvent);
            LevelManager::ShowWeaponUnlockedEvent->Remove(this, &Self::ShowWeaponUnlockedPanel);
            LevelManager::EndScoreEvent->Remove(this, &Self::EndScoreEvent);
            LevelManager::DoubleRewardEvent->Remove(this, &Self::DoubleRewardEvent);
            break;
        case GamePanels::RewardedVideo:
            LevelManager::ShowWatchVideoDataEvent->Remove(this, &Self::ShowWatchVideoData);
            break;
    }
}

// Level number and offers are set at once, while the failure reason follows at the end of the
// frame. A match panel keeps what its builder gave it.
void LevelManagerReferences::PrepareFail() {
    if (IsMatch()) {
        return;
    }
    SetText(FailLevelTxt, std::to_string(TopCanvas::LevelIndex.Get()));
    CheckInGameInAppOffers();
    ShowFailDataEvent();
}

// Puts the panel in its starting state: notice hidden, double-reward button shown, next and replay
// buttons set by mode, stars lit by score. Later events change parts of this, such as
// DoubleRewardEvent hiding the button again.
void LevelManagerReferences::PrepareComplete() {
    if (IsMatch()) {
        return;
    }
    LevelManager* manager = Manager();
    engine::Log::Info("totalEarning:" + std::to_string(manager != nullptr ? manager->TotalEarning : 0));
    SetActiveIfPresent(NotificationPanel, false);
    SetText(CompleteLevelTxt, std::to_string(TopCanvas::LevelIndex.Get()));
    SetActiveIfPresent(btn2XReward, true);
    if (TopCanvas::gameMode.Get() == GameMode::B) {
        // There is no next level after mode B, so the replay button stands in for it; in other
        // modes the replay button is hidden instead.
        SetActiveIfPresent(btnNextLevel, false);
        if (btnReplayBonusLevel != nullptr) {
            // The bonus level may be replayed after the first win of the day, not after the second.
            const bool firstWin = engine::Preferences::Get().GetInt(pk::pk_bonusLevelPlayed) == 1;
            // The button stays in place and merely stops responding when the stored count is
            // anything but 1.
            if (auto* group = btnReplayBonusLevel->GetComponent<engine::CanvasGroup>()) {
                group->SetInteractable(firstWin);
            }
        }
    } else {
        SetActiveIfPresent(btnReplayBonusLevel, false);
    }
    // Without a manager there are no thresholds to compare with, so the stars keep the sprite they
    // were built with.
    if (manager == nullptr) {
        return;
    }
    const int score = LevelManager::currentScoreCount;
    const int thresholds[] = {manager->oneStarScore, manager->twoStarScore, manager->threeStarScore};
    // Each star is judged by its own threshold, and reaching it exactly is enough. With thresholds
    // 100, 200 and 300, a score of 250 lights the first two. The loop stops at the shorter of the
    // star list and the three thresholds.
    for (std::size_t i = 0; i < LevelComplete_Stars.size() && i < 3; ++i) {
        if (LevelComplete_Stars[i] != nullptr && score >= thresholds[i]) {
            LevelComplete_Stars[i]->SetSprite(starImage);
        }
    }
}

void LevelManagerReferences::LevelInstructions() {
    if (gPanel == GamePanels::LevelInstructions) {
        StartCoroutine(InstructionNumbers());
    }
}

// Fills the instruction panel in one pass. Each group is switched on or off explicitly in both
// branches, so running it again for a later event leaves nothing over from the previous level or
// mode.
engine::Routine LevelManagerReferences::InstructionNumbers() {
    co_await engine::EndOfFrame{};
    const LevelManager* manager = Manager();
    const bool hostages = LevelControl::listAllHostageCount > 0;
    if (IsMatch()) {
        for (engine::GameObject* group :
             {insGroupTotalTargets, insGroupTotalTime, insGroupTotalScore, insGroupTotalHostages, imgHostageView}) {
            SetActiveIfPresent(group, false);
        }
        // A value of 1 selects the draw rules; any other value selects the ordinary match rules.
        // Exactly one of the two groups is shown.
        const bool shootOff = LevelManager::MatchDrawMP == 1;
        SetActiveIfPresent(insDrawMatch, shootOff);
        SetActiveIfPresent(insMultiPlayer, !shootOff);
        SetActiveIfPresent(insMatchTurns, true);
    } else {
        SetActiveIfPresent(insDrawMatch, false);
        SetActiveIfPresent(insMultiPlayer, false);
        SetActiveIfPresent(insMatchTurns, false);
        const int targets = LevelControl::listAllTargetsCount;
        const bool allIgnored = manager != nullptr && manager->IgnoreTargetCount;
        // Whether the group shows depends on the full count, while the number is what remains:
        // with 10 targets in all and a current count of 3 it reads 7.
        SetActiveIfPresent(insGroupTotalTargets, targets > 0 && !allIgnored);
        SetText(TotalTargetText, std::to_string(targets - LevelControl::currentTargetsCount));
        const int time = LevelControl::timeCheck;
        // A time limit is announced only in rush mode and only when it is above zero. The text is
        // filled either way, which does no harm while its group is hidden.
        SetActiveIfPresent(insGroupTotalTime, time > 0 && manager != nullptr && manager->IsRushMode);
        SetText(TotalTimeText, MinutesSeconds(time));
        // With no manager the score falls to 0, which also hides its group.
        const int scoreToReach = manager != nullptr ? manager->oneStarScore : 0;
        SetText(TotalScoreText, std::to_string(scoreToReach));
        SetActiveIfPresent(insGroupTotalScore, scoreToReach > 0);
        SetText(TotalHostagesText, std::to_string(LevelControl::listAllHostageCount.Get()));
        SetActiveIfPresent(insGroupTotalHostages, hostages);
        SetActiveIfPresent(imgHostageView, hostages);
    }
    // The hostage picture takes the right third of the data area when there is one.
    if (InstructionsDataRect != nullptr) {
        // Only the right anchor moves, and the vertical one is kept. Zero offsets then make the
        // edges sit on the anchors: in a parent 1000 wide the right edge lands at 660 with
        // hostages and at 1000 without.
        InstructionsDataRect->SetAnchorMax({hostages ? 0.66f : 1.0f, InstructionsDataRect->AnchorMax().y});
        InstructionsDataRect->SetOffsetMin({0.0f, 0.0f});
        InstructionsDataRect->SetOffsetMax({0.0f, 0.0f});
    }
    // A match keeps its target standing for every shot, but it is five rounds, not endless waves.
    const LevelControl* control = InstanceOf<LevelControl>();
    if (control != nullptr && control->InfinityTargets && !IsMatch()) {
        RunActions(OnInfiniteTargetMode);
    }
}

// Runs at creation and again on the event. The preferences are consulted afresh each time, so an
// offer that has become unavailable stops responding while the panel is open.
void LevelManagerReferences::CheckInGameInAppOffers() {
    if (gPanel != GamePanels::LevelFail) {
        return;
    }
    using Offers = OfferAvailability;
    const engine::PreferenceStore& prefs = engine::Preferences::Get();
    SetInteractableIfPresent(_RemoveAdsOfferStore, Offers::IsOfferRemoveAdsAvailable(prefs));
    SetInteractableIfPresent(_MegapackOfferStore, Offers::IsOfferMegapackAvailable(prefs));
    SetInteractableIfPresent(_BestChoiceOfferStore, Offers::IsOfferBestChoiceAvailable(prefs));
    SetInteractableIfPresent(_RareBottlesOfferStore, Offers::IsOfferRareBottlesAvailable(prefs));
    SetInteractableIfPresent(_UnlockLevelsOfferStore, Offers::IsOfferAllLevelsAvailable(prefs));
    SetInteractableIfPresent(_UnlockGunsOfferStore, Offers::IsOfferAllGunsAvailable(prefs));
    SetInteractableIfPresent(_UnlockHMGOfferStore, Offers::IsOfferHMGAvailable(prefs));
    SetInteractableIfPresent(_UnlockHMGPDROfferStore, Offers::IsOfferHMGPDRAvailable(prefs));
    SetInteractableIfPresent(_OfferEconomyPack, Offers::IsOfferEconomyPackAvailable(prefs));
    SetInteractableIfPresent(_OfferDoubleGunsPack, Offers::IsOfferDoubleGunsPackAvailable(prefs));
    SetInteractableIfPresent(_OfferMiniGunsPack, Offers::IsOfferMiniGunsPackAvailable(prefs));
}

void LevelManagerReferences::ShowFailDataEvent() {
    if (gPanel == GamePanels::LevelFail) {
        StartCoroutine(FailureReason());
    }
}

// The message is read after the wait, so the panel shows the reason that stands at the end of the
// frame. With no manager the earlier text and picture remain.
engine::Routine LevelManagerReferences::FailureReason() {
    co_await engine::EndOfFrame{};
    if (const LevelManager* manager = Manager()) {
        SetText(MissionFailReasonText, manager->tempFailureMsgs.failureReason);
        SetSprite(ReasonOfLevelFail, manager->tempFailureMsgs.sprite);
    }
}

void LevelManagerReferences::ShowWatchVideoData() {
    if (gPanel == GamePanels::RewardedVideo) {
        StartCoroutine(VideoOfferTexts());
    }
}

// Draws on the same tempFailureMsgs as the fail panel, so both show the same sprite for one loss.
engine::Routine LevelManagerReferences::VideoOfferTexts() {
    co_await engine::EndOfFrame{};
    if (const LevelManager* manager = Manager()) {
        SetText(WatchVideoTitleText, manager->tempFailureMsgs.adPanelTitle);
        SetSprite(WatchVideoIcon, manager->tempFailureMsgs.sprite);
        SetText(WatchVideoIconText, manager->tempFailureMsgs.adIconText);
    }
}

void LevelManagerReferences::CompleteUIEvent(std::string) {
    if (gPanel == GamePanels::LevelComplete) {
        StartCoroutine(TutorialDoneButton());
    }
}

engine::Routine LevelManagerReferences::TutorialDoneButton() {
    co_await engine::EndOfFrame{};
    // Both conditions must hold: the first level, played as the tutorial round. Otherwise the
    // button is left as it was, not hidden; hiding it is the work of TutorialDoneButtonState.
    if (TopCanvas::LevelIndex == 1 && MainMenuAutonomousStatics::TutorialRound) {
        SetActiveIfPresent(TutorialDoneBtnPanel, true);
        MainMenuAutonomousStatics::AutoPopupWOF = true;
    }
}

// Unlike CompleteUIEvent this sets the button either way, as resetTut says. The string argument
// isn't used.
void LevelManagerReferences::ResetDefaultUIStateEvent(std::string, bool resetTut) {
    if (gPanel == GamePanels::LevelComplete) {
        StartCoroutine(TutorialDoneButtonState(resetTut));
    }
}

engine::Routine LevelManagerReferences::TutorialDoneButtonState(bool resetTut) {
    co_await engine::EndOfFrame{};
    SetActiveIfPresent(TutorialDoneBtnPanel, resetTut);
}

void LevelManagerReferences::ShowWeaponUnlockedPanel(engine::Sprite sprite, bool open) {
    if (gPanel == GamePanels::LevelComplete) {
        StartCoroutine(WeaponNotice(std::move(sprite), open));
    }
}

// The sprite is taken by value because the routine resumes after its caller has returned; a
// reference could be dangling by then.
engine::Routine LevelManagerReferences::WeaponNotice(engine::Sprite sprite, bool open) {
    co_await engine::EndOfFrame{};
    // Undoes the hiding done in PrepareComplete, and comes before the trigger so that the animator
    // is on an active object when it is told to open.
    SetActiveIfPresent(NotificationPanel, true);
    SetActiveIfPresent(WeaponUnlockedPanel, true);
    SetSprite(WeaponUnlockedPanelImg, sprite);
    // With open false the notice appears without the trigger being set.
    if (open && NotificationPanel != nullptr) {
        if (auto* animator = NotificationPanel->GetComponent<engine::Animator>()) {
            animator->SetTrigger("maximize");
        }
    }
}

// Applied immediately, with no wait, since the figures arrive as arguments and nothing has to be
// read from the manager. The last two arguments aren't used here.
void LevelManagerReferences::EndScoreEvent(float tBasic, float tBonus, float tTotal, int, bool) {
    if (gPanel != GamePanels::LevelComplete) {
        return;
    }
    ShowFigure(RewardBasic, tBasic);
    ShowFigure(BonusScore, tBonus);
    ShowFigure(TotalRewardSum, tTotal);
}

// The reward amount is ignored; the event itself is the sign that the doubling has been used.
void LevelManagerReferences::DoubleRewardEvent(int) {
    if (gPanel == GamePanels::LevelComplete) {
        StartCoroutine(HideDoubleButton());
    }
}

engine::Routine LevelManagerReferences::HideDoubleButton() {
    co_await engine::EndOfFrame{};
    SetActiveIfPresent(btn2XReward, false);
}

}  // namespace game
