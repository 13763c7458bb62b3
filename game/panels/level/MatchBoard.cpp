/*
 * Fills a match's score board from stored preferences and from the two running totals kept in
 * LevelManager. All the work happens in OnEnable, so values that change while the board is showing
 * appear only when it is next enabled.
 */
#include "game/panels/level/MatchBoard.h"

#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/art/AvatarSprites.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

// Each field stays null until a panel builder sets it, so a board with only some of its texts or
// images, or one enabled before they are set, skips the rest.
void Show(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void ShowAvatar(engine::Image* image, int avatar) {
    if (image != nullptr) {
        image->SetSprite(engine::SpriteRegistry::Find(AvatarSprite(avatar)));
    }
}

}  // namespace

void MatchBoard::OnEnable() {
    const auto& prefs = engine::Preferences::Get();
    ShowAvatar(playerAvatar, prefs.GetInt(PreferenceKeys::pk_PlayerAvatar));
    ShowAvatar(rivalAvatar, prefs.GetInt(PreferenceKeys::pk_OpponentAvatar));
    // The names have a caption to fall back on when none is stored.
    Show(playerName, prefs.GetString(PreferenceKeys::pk_playerName, Caption(TextId::PlayerNameDefault)));
    Show(rivalName, prefs.GetString(PreferenceKeys::pk_OpponentName, Caption(TextId::RivalNameDefault)));
    Show(playerTotal, std::to_string(LevelManager::TotalScorePlayerMP.Get()));
    Show(rivalTotal, std::to_string(LevelManager::TotalScoreAIMP.Get()));
}

}  // namespace game
