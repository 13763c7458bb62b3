#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/TextId.h"
#include "game/core/EnumNames.h"
#include "game/core/GameMode.h"
#include "game/core/RewardTypes.h"

namespace game {

// What the offer to go on after a lost level says: its heading and the line beside the video's icon.
struct FailOfferText {
    std::string title;
    std::string iconText;
};

// The mail the feedback button opens.
struct FeedbackMail {
    std::string address;
    std::string subject;
    std::string text;
};

// Texts the game shows that writers, not programmers, change. A text the file lacks or gets wrong is reported and
// shows as nothing: a button keeps its icon and still works, a panel keeps its figures.
struct GameTexts {
    // Shown one at a time on the loading panel.
    std::vector<std::string> loadingTips;
    // The names a match rival may go by.
    std::vector<std::string> rivalNames;
    // The line on the failure panel, indexed by FailureType.
    std::array<std::string, Count<FailureType>> failureTexts;
    // Indexed by FailureType.
    std::array<FailOfferText, Count<FailureType>> failOffers;
    // With no address the button opens nothing.
    FeedbackMail feedback;
    // Indexed by TextId. A caption with "{}" in it has each one filled in turn as the game runs.
    std::array<std::string, Count<TextId>> captions;

    // Empty for a value the enumeration does not name.
    std::string FailureText(FailureType type) const {
        return IsDefined(type) ? failureTexts[static_cast<std::size_t>(type)] : std::string{};
    }
    FailOfferText FailOffer(FailureType type) const {
        return IsDefined(type) ? failOffers[static_cast<std::size_t>(type)] : FailOfferText{};
    }
    const std::string& Caption(TextId id) const;
};

// The caption a result panel puts before a level's number, naming the mode it was played in.
TextId LevelCaptionOf(GameMode mode);

// The captions of this run's data, plain and with their "{}" filled by `values` in turn.
const std::string& Caption(TextId id);
std::string Caption(TextId id, std::initializer_list<std::string_view> values);

}  // namespace game
