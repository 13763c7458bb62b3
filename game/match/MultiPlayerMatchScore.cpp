#include "game/match/MultiPlayerMatchScore.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace pk = PreferenceKeys;

int MultiPlayerMatchScore::Prize() {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return 0;
    }
    const int difficulty = root->MatchDifficulty();
    if (difficulty < 0 || difficulty >= static_cast<int>(root->MultiPlayerMatchFee.size())) {
        return 0;
    }
    return GameData::Current().rewards.matchPotMultiplier *
           root->MultiPlayerMatchFee[static_cast<std::size_t>(difficulty)];
}

void MultiPlayerMatchScore::OnEnable() {
    LevelControl::TimerStart = false;
    const int player = LevelManager::TotalScorePlayerMP;
    const int rival = LevelManager::TotalScoreAIMP;
    if (player == rival) {
        return;
    }
    reward = Prize();
    if (WinnerRewardAmount != nullptr) {
        WinnerRewardAmount->SetText(
            Caption(player > rival ? TextId::MatchYouWin : TextId::MatchRivalTakes, {std::to_string(reward)}));
    }
    // The pot is the player's only when the player won, and only once however often the panel shows.
    if (player > rival && !paid_) {
        paid_ = true;
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(pk::pk_GameScore, prefs.GetInt(pk::pk_GameScore) + reward);
    }
}

void MultiPlayerMatchScore::Update() {
    if (ReMatchTime <= 0.0f) {
        return;
    }
    ReMatchTime -= engine::Time::UnscaledDeltaTime();
    if (ReMatchTime > 0.0f) {
        if (TimerText != nullptr) {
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
