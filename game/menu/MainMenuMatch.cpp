#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/art/AvatarSprites.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MatchesView.h"

namespace game {

namespace pk = PreferenceKeys;

int MainMenuControl::MatchFee(int difficulty) {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr || difficulty < 0 || difficulty >= static_cast<int>(root->MultiPlayerMatchFee.size())) {
        return -1;
    }
    return root->MultiPlayerMatchFee[static_cast<std::size_t>(difficulty)];
}

void MainMenuControl::MatchDifficulty(int difficulty) {
    const int fee = MatchFee(difficulty);
    if (fee < 0 || matchesView == nullptr) {
        return;
    }
    Click(true);
    if (Coins(engine::Preferences::Get()) < fee) {
        matchesView->ShowNotEnoughCoins(fee);
        return;
    }
    matchesView->FindRival(difficulty);
}

bool MainMenuControl::StartMatchLevel(int difficulty, const std::string& rivalName, int rivalAvatar) {
    const int fee = MatchFee(difficulty);
    const int count = static_cast<int>(GameData::Current().catalogue.multiPlayerDictionaries.size());
    auto& prefs = engine::Preferences::Get();
    if (fee < 0 || count == 0 || loadingLevel_ || Coins(prefs) < fee) {
        return false;
    }
    // The fee, the rival it pays for and the mark of a match under way are one save: a game killed in between
    // never keeps the coins without the match or the match without the coins.
    engine::PreferenceTransaction transaction(prefs);
    AddCoins(prefs, -fee);
    prefs.SetString(pk::pk_OpponentName, rivalName);
    prefs.SetInt(pk::pk_OpponentAvatar, ClampAvatar(rivalAvatar));
    StartMultiPlayerMatch(difficulty + 1);
    PlayLevel(GameMode::M, engine::Random::Range(1, count + 1), 0.0f);
    RefreshCoinsEvent();
    return true;
}

}  // namespace game
