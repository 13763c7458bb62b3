#include "game/autoplay/MenuWalk.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/script/UiSurvey.h"

namespace game {
namespace {

// Game seconds between two presses: a panel pops in and its buttons settle before a player's next tap.
constexpr double kPressGap = 0.4;
// Real seconds without a button to press before the walk is taken as stuck on a panel it does not know.
constexpr double kStuckPatience = 30.0;

std::string DifficultyName(MatchDifficulty difficulty) {
    switch (difficulty) {
        case MatchDifficulty::Easy:
            return "Easy";
        case MatchDifficulty::Hard:
            return "Hard";
        case MatchDifficulty::Expert:
            return "Expert";
        default:
            return "Medium";
    }
}

}  // namespace

MenuWalk::MenuWalk(GameMode mode, int level, MatchDifficulty difficulty)
    : mode_(mode), level_(level), difficulty_(difficulty), progressSince_(engine::Time::RealtimeSinceStartup()) {}

MenuWalk::Outcome MenuWalk::BeforeFrame() {
    if (buttonDown_) {
        engine::Input::FeedMouseButton(0, false, pressAt_);
        buttonDown_ = false;
        return chosen_ ? Outcome::Chosen : Outcome::Walking;
    }
    if (chosen_) {
        return Outcome::Chosen;
    }
    if (lastPress_ >= 0.0 && engine::Time::GameTime() - lastPress_ < kPressGap) {
        return Outcome::Walking;
    }
    refusalSeen_ = false;
    const Outcome outcome = Decide(UiSurvey::Buttons());
    if (!refusalSeen_) {
        refusedSince_ = -1.0;
    }
    if (outcome == Outcome::Walking && engine::Time::RealtimeSinceStartup() - progressSince_ > kStuckPatience) {
        return Outcome::Stuck;
    }
    return outcome;
}

MenuWalk::Outcome MenuWalk::Decide(const std::vector<SeenButton>& buttons) {
    const bool levelRow = mode_ == GameMode::C || mode_ == GameMode::R || mode_ == GameMode::F || mode_ == GameMode::I;
    if (levelRow) {
        // A mode still locked by progress offers itself for coins instead of opening its levels: the bot does not
        // buy, as it would not be playing the save it was given.
        if (Find(buttons, "BtnBuyMode") != nullptr) {
            return Outcome::Locked;
        }
        if (const SeenButton* level = Find(buttons, "Level" + std::to_string(level_))) {
            if (!level->interactable) {
                return Settled(Outcome::Locked);
            }
            if (Pressable(level)) {
                Press(*level);
                chosen_ = true;
            }
            return Outcome::Walking;
        }
    }
    if (mode_ == GameMode::M) {
        const Outcome match = ChooseMatch(buttons);
        if (match != Outcome::Walking || chosen_) {
            return match;
        }
    }
    if (const SeenButton* modeButton = Find(buttons, "Mode" + std::string(ToString(mode_))); Pressable(modeButton)) {
        Press(*modeButton);
        // Today's bonus level starts from its mode button.
        chosen_ = mode_ == GameMode::B;
        return Outcome::Walking;
    }
    for (const char* step : {"BtnNext", "BtnPlay"}) {
        if (const SeenButton* button = Find(buttons, step); Pressable(button)) {
            Press(*button);
            return Outcome::Walking;
        }
    }
    return Outcome::Walking;
}

MenuWalk::Outcome MenuWalk::ChooseMatch(const std::vector<SeenButton>& buttons) {
    // A panel with a fee per difficulty takes the asked one; one that cannot be paid is greyed out or says so.
    if (const SeenButton* fee = Find(buttons, "Match" + DifficultyName(difficulty_))) {
        if (!fee->interactable || UiSurvey::ShowsText(Caption(TextId::MenuNotEnoughCoins))) {
            return Settled(Outcome::Coins);
        }
        if (Pressable(fee)) {
            Press(*fee);
            chosen_ = true;
        }
        return Outcome::Walking;
    }
    // A panel with a single start plays the strength it picks itself.
    if (const SeenButton* play = Find(buttons, "BtnPlayMatch"); Pressable(play)) {
        Press(*play);
        chosen_ = true;
    }
    return Outcome::Walking;
}

MenuWalk::Outcome MenuWalk::Settled(Outcome refusal) {
    // A panel popping in holds its buttons back for a moment; only a button that stays greyed out refuses.
    const double now = engine::Time::GameTime();
    refusalSeen_ = true;
    if (refusedSince_ < 0.0) {
        refusedSince_ = now;
    }
    return now - refusedSince_ >= kPressGap ? refusal : Outcome::Walking;
}

void MenuWalk::Press(const SeenButton& button) {
    pressAt_ = button.centre;
    engine::Input::FeedMouseButton(0, true, pressAt_);
    buttonDown_ = true;
    lastPress_ = engine::Time::GameTime();
    progressSince_ = engine::Time::RealtimeSinceStartup();
}

const SeenButton* MenuWalk::Find(const std::vector<SeenButton>& buttons, const std::string& name) {
    const auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& seen) { return seen.name == name; });
    return found == buttons.rend() ? nullptr : &*found;
}

bool MenuWalk::Pressable(const SeenButton* button) {
    return button != nullptr && button->interactable && button->reachable;
}

}  // namespace game
