/*
 * Resets the matches panel whenever it is enabled, then moves it between the difficulties, the
 * coins notice and the rival search by switching their objects on and off. Prices are written
 * again at each enable from the current game data.
 */
#include "game/menu/MatchesView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/AiAvatarSelect.h"
#include "game/menu/MainMenuControl.h"

namespace game {

void MatchesView::OnEnable() {
    const int multiplier = GameData::Current().rewards.matchPotMultiplier;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const int fee = MainMenuControl::MatchFee(difficulty);
        const auto index = static_cast<std::size_t>(difficulty);
        feeTexts[index]->SetText(Caption(TextId::MatchFee, {std::to_string(fee)}));
        // The prize is the fee times the pot multiplier: a multiplier of 2 and a fee of 500 would
        // show 1000. SaturatingMultiply is used since a plain int product could overflow.
        prizeTexts[index]->SetText(Caption(TextId::MatchPrize, {std::to_string(SaturatingMultiply(multiplier, fee))}));
    }
    difficulties->SetActive(true);
    notEnoughCoins->SetActive(false);
    aiPlayerFinding->Owner().SetActive(false);
    // The avatar panel opens with the matches until its flag is set in the preferences.
    selectPlayerAvatar->SetActive(!IsFlagSet(engine::Preferences::Get(), PreferenceKeys::pk_PlayerAvatarSelect));
}

void MatchesView::ShowNotEnoughCoins(int fee) {
    notEnoughCoinsText->SetText(Caption(TextId::MatchNoCoinsMessage, {std::to_string(fee)}));
    notEnoughCoins->SetActive(true);
}

void MatchesView::CloseNotice() { notEnoughCoins->SetActive(false); }

void MatchesView::FindRival(int difficulty) {
    difficulties->SetActive(false);
    // Set before the search object is switched on, so the difficulty is already there when the
    // search is enabled.
    aiPlayerFinding->difficulty = difficulty;
    aiPlayerFinding->Owner().SetActive(true);
}

}  // namespace game
