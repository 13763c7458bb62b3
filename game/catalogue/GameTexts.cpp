/*
 * Looks up the game's captions, fills in their placeholders and picks the level caption for a
 * mode.
 */
#include "game/catalogue/GameTexts.h"

#include "game/catalogue/GameData.h"

namespace game {

const std::string& GameTexts::Caption(TextId id) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return IsDefined(id) ? captions[static_cast<std::size_t>(id)] : none;
}

TextId LevelCaptionOf(GameMode mode) {
    switch (mode) {
        case GameMode::R:
            return TextId::LevelCaptionRush;
        case GameMode::B:
            return TextId::LevelCaptionBonus;
        case GameMode::F:
            return TextId::LevelCaptionFloating;
        case GameMode::I:
            return TextId::LevelCaptionInfinite;
        case GameMode::M:
            return TextId::LevelCaptionMatch;
        default:
            return TextId::LevelCaption;
    }
}

const std::string& Caption(TextId id) { return GameData::Current().texts.Caption(id); }

// Works on a copy, so the stored caption keeps its "{}". Values beyond the last "{}" are ignored,
// and a "{}" without a value stays.
std::string Caption(TextId id, std::initializer_list<std::string_view> values) {
    std::string text = Caption(id);
    std::size_t from = 0;
    for (const std::string_view value : values) {
        const std::size_t at = text.find("{}", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, value);
        // Moves past the inserted value, so a "{}" inside it is not filled: "Level {} of {}" with
        // 3 and 10 searches on from 7.
        from = at + value.size();
    }
    return text;
}

}  // namespace game
