/*
 * Lets the player pick a name and a picture and keeps both in the preferences. A picture is stored
 * as soon as it is pressed, while the name is read from the field only on saving. Saving also
 * marks the choice as made and closes the panel. Picture numbers are clamped on reading and on
 * writing, so a bad stored value does not reach the sprite lookup.
 */
#include "game/menu/PlayerAvatarMP.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Utf8.h"
#include "game/art/AvatarSprites.h"
#include "game/core/PreferenceKeys.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

namespace pk = PreferenceKeys;

constexpr std::string_view kSpaces = " \t\r\n";

}  // namespace

std::string PlayerAvatarMP::GuestName() { return "Guest " + std::to_string(engine::Random::Range(6000, 9000)); }

// Trims both ends, then cuts to the limit; spaces inside stay. A text that is empty or only spaces
// gets a guest name.
std::string PlayerAvatarMP::CleanName(const std::string& typed) {
    const std::size_t first = typed.find_first_not_of(kSpaces);
    if (first == std::string::npos) {
        return GuestName();
    }
    // For "  Ann Lee " the first kept place is 2 and the last is 8, so 8 - 2 + 1 = 7 characters
    // remain.
    const std::string_view trimmed = std::string_view(typed).substr(first, typed.find_last_not_of(kSpaces) - first + 1);
    return std::string(engine::Utf8::Prefix(trimmed, kNameLimit));
}

std::string PlayerAvatarMP::StoredPlayerName() {
    auto& prefs = engine::Preferences::Get();
    std::string name = prefs.GetString(pk::pk_playerName);
    if (name.empty()) {
        name = GuestName();
        // Stored at once, so later calls return the same guest name instead of drawing a new
        // number.
        prefs.SetString(pk::pk_playerName, name);
    }
    return name;
}

void PlayerAvatarMP::OnEnable() {
    const auto& prefs = engine::Preferences::Get();
    // Shows the stored name as it is; no guest name is made up here, so the field is empty when
    // none is stored.
    playerName->SetText(prefs.GetString(pk::pk_playerName));
    ShowChoice(ClampAvatar(prefs.GetInt(pk::pk_PlayerAvatar)));
}

void PlayerAvatarMP::SelectPlayerAvatar(int picIndex) {
    const int avatar = ClampAvatar(picIndex);
    engine::Preferences::Get().SetInt(pk::pk_PlayerAvatar, avatar);
    ShowChoice(avatar);
}

void PlayerAvatarMP::SavePlayerNameAndAvatar() {
    auto& prefs = engine::Preferences::Get();
    {
        // The panel is done with only once both are kept, so it comes back if the game stops in between.
        engine::PreferenceTransaction transaction(prefs);
        prefs.SetString(pk::pk_playerName, CleanName(playerName->GetText()));
        // Clamped and written again, so a valid number is stored even if no picture was pressed.
        prefs.SetInt(pk::pk_PlayerAvatar, ClampAvatar(prefs.GetInt(pk::pk_PlayerAvatar)));
        prefs.SetInt(pk::pk_PlayerAvatarSelect, 1);
    }
    // Outside the block, so the panel is hidden only after the transaction has ended.
    Owner().SetActive(false);
}

void PlayerAvatarMP::ShowChoice(int picIndex) {
    playerAvatar->SetSprite(engine::SpriteRegistry::Find(AvatarSprite(picIndex)));
    for (std::size_t i = 0; i < avatarFrames.size(); ++i) {
        // Every frame is recoloured, which also clears the mark of the previous choice.
        avatarFrames[i]->SetColor(static_cast<int>(i) == picIndex ? panel::kTitle : panel::kInset);
    }
}

}  // namespace game
