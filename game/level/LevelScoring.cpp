/*
 * Turns hits, spent shots and expired time into score, stars and the end of a level. TargetIsHit
 * adds a hit's points to the neck or body counter, rebuilds the total from both and calls
 * CheckInGameScore, which lights stars and runs the complete or failed routine. BulletsLeftDone
 * and CheckOnTimeOver judge the same total when ammunition or time runs out. ScoreInit has to set
 * the three star marks before any of these compare against them. In a match the points also go to
 * separate totals for player and rival, which MuLtiPlayerScoreCheck compares at the end.
 */
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// One row of the score table; neck decides whether the points go to NeckShotsCount or to
// BodyHitsCount.
struct TagPoints {
    const char* tag;
    int points;
    bool neck;
};

// Points of the fixed-value tags; paper targets write their ring value into
// tempScore themselves before reporting.
constexpr TagPoints kTagPoints[] = {
    {"BottleNeck", 10, true}, {"BottleBody", 10, false}, {"Star", 15, false},      {"Coin", 10, false},
    {"PiggyBank", 30, false}, {"GiftBox", 15, false},    {"CoinPouch", 20, false}, {"fruits", 10, false},
};

// What a paper target's centre ring scores.
constexpr int kBullseyeScore = 10;

std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

// For a tag in kTagPoints tempScore is overwritten with the fixed value; for the paper tags it
// must already hold the ring value on entry. A Star therefore adds 15 whatever was there before,
// while a TargetBody hit with 9 in tempScore adds 9 to the body counter.
void LevelManager::TargetIsHit(const std::string& tag, bool overrideSpiderCam) {
    isShowBulletHit = false;
    showNextTarget = false;
    LevelControl* control = InstanceOf<LevelControl>();

    bool matched = false;
    bool neckHit = false;
    for (const TagPoints& entry : kTagPoints) {
        if (tag == entry.tag) {
            tempScore = entry.points;
            (entry.neck ? NeckShotsCount.Get() : BodyHitsCount.Get()) += tempScore;
            matched = true;
            neckHit = entry.neck;
            break;
        }
    }
    if (!GunMechanics::isAiTurn && tag == "BottleNeck") {
        PlatformDailyTasks::Credit(DailyTaskType::BottleNecks5);
    }
    if (!matched) {
        if ((tag == "TargetNeck" || tag == "TargetBody") && tempScore >= kBullseyeScore && !GunMechanics::isAiTurn) {
            PlatformDailyTasks::Credit(DailyTaskType::BullseyeCenter3);
        }
        if (tag == "TargetNeck") {
            NeckShotsCount.Get() += tempScore;
            neckHit = true;
            showNextTarget = !IgnoreTargetCount;
        } else if (tag == "TargetBody") {
            BodyHitsCount.Get() += tempScore;
            if (tempScore == 10 && TopCanvas::gameMode.Get() == GameMode::M && cheersAudioSource != nullptr) {
                cheersAudioSource->Play();
            }
            if (tempScore >= 9 && ShowSpiderCam && overrideSpiderCam) {
                isShowBulletHit = true;
            }
            showNextTarget = !IgnoreTargetCount;
        } else if (tag == "Hostage") {
            // The penalty touches neither counter, so the level's total stays as it was; the -1
            // goes into MultipleTargetHit and, in a match, into the shooter's total.
            tempScore = -1;
            RunFailedRoutine("HKd");
        }
    }

    // The rival's neck hits in a match are not the player's to celebrate.
    if (neckHit && NeckShotCallout != nullptr && !GunMechanics::isAiTurn) {
        NeckShotCallout->SetTrigger("show");
    }

    currentScoreCount = NeckShotsCount + BodyHitsCount;
    if (scoreSlider != nullptr) {
        scoreSlider->SetValue(static_cast<float>(currentScoreCount.Get()));
    }
    SetText(sliderCurrentScore_Text, std::to_string(currentScoreCount.Get()));
    // Counted before CheckInGameScore runs, because mode B completes there once allTargetsHitLoop
    // reaches 1; counted later, the level would end a hit late.
    if (control != nullptr && LevelControl::currentTargetsCount >= LevelControl::listAllTargetsCount) {
        control->allTargetsHitLoop += 1;
    }
    CheckInGameScore();
    if (showNextTarget && control != nullptr) {
        control->NextBodyTarget();
    }
    if (isMultiPlayerModeSelect) {
        // An index outside the slots gives null, which SetText ignores, so the points still reach
        // the total when there is no slot to show them.
        const auto slot = [](const std::vector<engine::Text*>& slots, int index) {
            return index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(index)]
                                                                        : nullptr;
        };
        if (GunMechanics::isAiTurn) {
            SetText(slot(MultiPlayerAIScores, AIScoreMP), std::to_string(tempScore));
            TotalScoreAIMP.Get() += tempScore;
            SetText(AiTotalScoreText, std::to_string(TotalScoreAIMP.Get()));
        } else {
            SetText(slot(MultiPlayerUserScores, PlayerScoreMP), std::to_string(tempScore));
            TotalScorePlayerMP.Get() += tempScore;
            SetText(PlayerTotalScoreText, std::to_string(TotalScorePlayerMP.Get()));
        }
    }
    MultipleTargetHit.Get() += tempScore;
    // With no bullets left a hit arms the camera whatever its score or tag; the rule further up
    // wants a body hit of 9 or more.
    if (BulletsCount == 0 && ShowSpiderCam && overrideSpiderCam) {
        isShowBulletHit = true;
    }
    // The gun holds fire while the follow camera has the view. Arming clears the flag so the switch-on can take
    // over; a hit that does not arm leaves it alone, or one ordinary hit would silence the gun for the level.
    if (isShowBulletHit) {
        isGamePause = false;
    }
    if (control != nullptr && control->ResetPlayerViewOnHit) {
        RoutineResetPlayerView();
    }
}

// The one-star mark is par_score, the two-star mark is half as much again, rounded down, and the
// three-star mark is maxTargetScoreTotal: a par of 25 gives 25 and 37. Without a LevelControl all
// three are 0.
void LevelManager::ScoreInit() {
    LevelControl* control = InstanceOf<LevelControl>();
    oneStarScore = control != nullptr ? control->par_score : 0;
    twoStarScore = oneStarScore + oneStarScore / 2;
    threeStarScore = control != nullptr ? control->maxTargetScoreTotal : 0;
    for (engine::Slider* slider : {scoreSlider, minScoreSlider}) {
        if (slider != nullptr) {
            slider->SetMinValue(0.0f);
            slider->SetMaxValue(static_cast<float>(threeStarScore));
        }
    }
    if (scoreSlider != nullptr) {
        scoreSlider->SetValue(static_cast<float>(currentScoreCount.Get()));
        // Read back from the slider, so the label shows the value the bar holds.
        SetText(sliderCurrentScore_Text, WholeNumber(scoreSlider->Value()));
    }
    if (minScoreSlider != nullptr) {
        minScoreSlider->SetValue(static_cast<float>(oneStarScore));
        SetText(minTargetScore_Text, WholeNumber(minScoreSlider->Value()));
    }
}

// Each call with true counts one more ignored target, and the flag is on only while that count
// equals the number of game targets: with three targets, the third such call sets it. A call with
// false recomputes the flag without counting.
void LevelManager::ignoreTargetCount(bool ignore) {
    if (ignore) {
        ignoredTargetCounter += 1;
    }
    LevelControl* control = InstanceOf<LevelControl>();
    const int all = control != nullptr ? static_cast<int>(control->listAllGameTargets.size()) : 0;
    IgnoreTargetCount = all == ignoredTargetCounter;
    if (control != nullptr) {
        control->SetAllTargetsCount(true);
    }
}

void LevelManager::CheckInGameScore() {
    LevelControl* control = InstanceOf<LevelControl>();
    if (control == nullptr || !control->isPlayingGame) {
        return;
    }
    const GameMode mode = TopCanvas::gameMode;
    // Mode B ignores the score and the star marks: one full pass over the targets completes the
    // level.
    if (mode == GameMode::B) {
        if (control->allTargetsHitLoop >= 1) {
            RunCompleteRoutine();
        }
        return;
    }
    // With marks of 100, 150 and 200, a score of 160 lights the second star and then the first,
    // and play goes on while targets remain; 200 completes the level even with targets still
    // standing.
    const int score = currentScoreCount;
    if (LevelControl::currentTargetsCount == LevelControl::listAllTargetsCount && score >= oneStarScore &&
        !control->InfinityTargets) {
        RunCompleteRoutine();
    }
    if (score >= twoStarScore) {
        ShowStar(1);
    }
    if (score >= threeStarScore) {
        ShowStar(2);
        RunCompleteRoutine();
    }
    if (score < oneStarScore) {
        if (BulletsCount <= 0) {
            RunFailedRoutine("TNA");
        }
        return;
    }
    ShowStar(0);
    if (LevelControl::listAllTargetsCount <= 0 && !control->InfinityTargets) {
        RunCompleteRoutine();
    }
}

// The time and the shot count are updated in every mode, but only modes C and F spend a bullet and
// can end the level here.
void LevelManager::BulletsLeftDone() {
    lastShotGameTime_ = engine::Time::GameTime();
    ++shotsFired_;
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->isBottleHighLight = false;
    }
    const GameMode mode = TopCanvas::gameMode;
    if (mode != GameMode::C && mode != GameMode::F) {
        return;
    }
    BulletsCount.Get() -= 1;
    ShowAmmoHUD();
    // With mytargetMain at 0 or below, a score short of the first mark fails the level even if
    // bullets are left.
    if (currentScoreCount < oneStarScore && mytargetMain <= 0) {
        RunFailedRoutine("NBL");
    }
    if (BulletsCount > 0) {
        return;
    }
    if (currentScoreCount >= oneStarScore) {
        RunCompleteRoutine();
    } else {
        RunFailedRoutine("NBL");
    }
}

void LevelManager::ShowGameNumericsInHUD(int score, bool struck) {
    const LevelControl* level = InstanceOf<LevelControl>();
    if (TargetsLeftAnim != nullptr && (level == nullptr || !level->InfinityTargets)) {
        TargetsLeftAnim->SetTrigger("UpdateScore");
    }
    if (score > 0 && AudioScoreUpdate != nullptr) {
        AudioScoreUpdate->PlayDelayed(0.1f);
    }
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->SetAllTargetsCount(false);
    }
    FirstResultShow(score, struck);
}

void LevelManager::FirstResultShow(int score, bool struck) {
    // Clearing both texts first means only the bubble written below is triggered; a negative score
    // writes neither, so no bubble shows.
    SetText(RewardBubbleText, "");
    SetText(RewardBubbleHighText, "");
    if (score > 0) {
        SetText(highBubble ? RewardBubbleHighText : RewardBubbleText, "+" + std::to_string(score));
    } else if (score == 0) {
        // A thick bottle or a tough prop takes a shot or two before it breaks: that is no miss.
        SetText(RewardBubbleText, Caption(struck ? TextId::HudHit : TextId::HudMiss));
    }
    if (RewardBasicBubble != nullptr && RewardBubbleText != nullptr && !RewardBubbleText->GetText().empty()) {
        RewardBasicBubble->SetTrigger("show");
    }
    if (RewardHighBubble != nullptr && RewardBubbleHighText != nullptr && !RewardBubbleHighText->GetText().empty()) {
        RewardHighBubble->SetTrigger("show");
    }
}

void LevelManager::CheckOnTimeOver() {
    // Reaching the first mark exactly is enough to complete the level.
    if (currentScoreCount < oneStarScore) {
        RunFailedRoutine("TUp");
    } else {
        RunCompleteRoutine();
    }
}

// Decided once the rival's last shot is over, hit or miss, in five rounds or a shoot-off: deciding on the rival's
// fifth hit instead would wait for ever on a rival who missed once, and a shoot-off never has five.
void LevelManager::MuLtiPlayerScoreCheck() {
    if (TotalScorePlayerMP > TotalScoreAIMP) {
        // The match is over, so its result sequence is no longer held back; saved with the pot it pays.
        engine::PreferenceTransaction save(engine::Preferences::Get());
        engine::Preferences::Get().SetInt(pk::pk_MultiplayerMatch, 0);
        RunCompleteRoutine();
    } else if (TotalScorePlayerMP == TotalScoreAIMP) {
        // A draw is shot off: the level starts again for one shot each.
        TotalScorePlayerMP = 0;
        // The flag has to outlast the restart, since it makes the next exchange a shoot-off; the
        // early return keeps it from the reset at the end.
        MatchDrawMP = 1;
        Restart();
        return;
    } else {
        RunFailedRoutine("TNA");
    }
    if (MatchDrawMP == 1) {
        MatchDrawMP = 0;
    }
}

void LevelManager::ShowStar(int index) {
    if (index < static_cast<int>(GP_Stars.size()) && GP_Stars[index] != nullptr) {
        GP_Stars[index]->SetColor(kStarYellow);
    }
}

// Checks from the top down: with marks of 100, 150 and 200, a score of 149 earns one star and 150
// earns two. The tests for marks above 0 stop a score of 0 from earning three stars when the marks
// are 0.
int LevelManager::StarsEarned() const {
    const int score = currentScoreCount;
    if (score >= threeStarScore && threeStarScore > 0) {
        return 3;
    }
    if (score >= twoStarScore && twoStarScore > 0) {
        return 2;
    }
    return score >= oneStarScore ? 1 : 0;
}

}  // namespace game
