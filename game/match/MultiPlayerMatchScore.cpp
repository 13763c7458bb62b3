/*
 * Shows the pot and its winner when the result opens, then counts down the rematch offer. When the
 * time runs out, the rematch button, the timer and the coin warning are hidden and the new match
 * button takes their place.
 */
#include "game/match/MultiPlayerMatchScore.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game {

void MultiPlayerMatchScore::OnEnable() {
    LevelControl::TimerStart = false;
    const int player = LevelManager::TotalScorePlayerMP;
    const int rival = LevelManager::TotalScoreAIMP;
    // A draw has no winner, so neither the reward nor its text is changed.
    if (player == rival) {
        return;
    }
    reward = LevelManager::MatchPot();
    if (WinnerRewardAmount != nullptr) {
        WinnerRewardAmount->SetText(
            Caption(player > rival ? TextId::MatchYouWin : TextId::MatchRivalTakes, {std::to_string(reward)}));
    }
}

void MultiPlayerMatchScore::Update() {
    // Once the count has reached 0 the method returns here, so the buttons are switched a single
    // time.
    if (ReMatchTime <= 0.0f) {
        return;
    }
    // Unscaled time keeps the offer running while game time is slowed or stopped.
    ReMatchTime -= engine::Time::UnscaledDeltaTime();
    if (ReMatchTime > 0.0f) {
        if (TimerText != nullptr) {
            // Rounded down, so 9.7 seconds left reads 9 and the last second reads 0.
            TimerText->SetText(Caption(TextId::MatchRematchSeconds,
                                       {std::to_string(static_cast<int>(std::floor(std::fmod(ReMatchTime, 60.0f))))}));
        }
        return;
    }
    if (TimerText != nullptr) {
        TimerText->Owner().SetActive(false);
    }
    if (RevengeBtn != nullptr) {
        RevengeBtn->SetActive(false);
    }
    if (LevelManager* level = InstanceOf<LevelManager>(); level != nullptr && level->NotEnoughCoins != nullptr) {
        level->NotEnoughCoins->SetActive(false);
    }
    if (NewMatchBtn != nullptr) {
        NewMatchBtn->SetActive(true);
    }
}

}  // namespace game
