#include "game/autoplay/MenuWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/Offers.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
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

// Data without its texts has no notice to show, and an empty one would be found in every text.
// The match panel's notice is a card with its own OK button; the mode panel's is a line of text.
bool NotEnoughCoinsShown() {
    const std::string& notice = Caption(TextId::MenuNotEnoughCoins);
    const std::vector<SeenButton> buttons = UiSurvey::Buttons();
    return (!notice.empty() && UiSurvey::ShowsText(notice)) ||
           std::any_of(buttons.begin(), buttons.end(),
                       [](const SeenButton& seen) { return seen.name == "BtnNoticeOk"; });
}

}  // namespace

MenuWalk::MenuWalk(GameMode mode, int level, MatchDifficulty difficulty, std::optional<GunNames> gun)
    : mode_(mode),
      level_(level),
      difficulty_(difficulty),
      gun_(gun),
      gunTaken_(!gun),
      progressSince_(engine::Time::RealtimeSinceStartup()) {}

MenuWalk::Outcome MenuWalk::BeforeFrame() {
    if (buttonDown_) {
        engine::Input::FeedMouseButton(0, false, pressAt_);
        buttonDown_ = false;
        return Outcome::Walking;
    }
    if (finalPressed_ && LoadingShown()) {
        return Outcome::Chosen;
    }
    if (lastPress_ >= 0.0 && engine::Time::GameTime() - lastPress_ < kPressGap) {
        return Outcome::Walking;
    }
    refusalSeen_ = false;
    const Outcome outcome = finalPressed_ ? Decided() : Decide(UiSurvey::Buttons());
    if (!refusalSeen_) {
        refusedSince_ = -1.0;
    }
    if (outcome == Outcome::Walking && engine::Time::RealtimeSinceStartup() - progressSince_ > kStuckPatience) {
        return Outcome::Stuck;
    }
    return outcome;
}

bool MenuWalk::LoadingShown() {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    return root != nullptr && root->LoadingPanel != nullptr && root->LoadingPanel->ActiveInHierarchy();
}

MenuWalk::Outcome MenuWalk::Decided() {
    // A fee can be turned down once it is pressed, with the notice a player would read.
    if (mode_ == GameMode::M && NotEnoughCoinsShown()) {
        return Outcome::Coins;
    }
    return Outcome::Walking;
}

MenuWalk::Outcome MenuWalk::Decide(const std::vector<SeenButton>& buttons) {
    // An offer that came up is closed as a player would, before anything behind it.
    if (const SeenButton* close = Find(buttons, "BtnClose"); close != nullptr && Offers::IsDisplayingOffer()) {
        Press(*close);
        return Outcome::Walking;
    }
    if (!gunTaken_) {
        return ChooseGun(buttons);
    }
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
                finalPressed_ = true;
            }
            return Outcome::Walking;
        }
    }
    // Once the match panel is up, its buttons are the only way on.
    if (mode_ == GameMode::M && (Find(buttons, "Match" + DifficultyName(difficulty_)) != nullptr ||
                                 Find(buttons, "AvatarConfirm") != nullptr)) {
        return ChooseMatch(buttons);
    }
    if (const SeenButton* modeButton = Find(buttons, "Mode" + std::string(ToString(mode_))); Pressable(modeButton)) {
        Press(*modeButton);
        // Today's bonus level starts from its mode button.
        finalPressed_ = mode_ == GameMode::B;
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

MenuWalk::Outcome MenuWalk::ChooseGun(const std::vector<SeenButton>& buttons) {
    if (Find(buttons, "BtnGunRight") == nullptr) {
        // The gun panel comes after the main panel; from a later panel the way back leads to it.
        for (const char* step : {"BtnPlay", "BtnBack"}) {
            if (const SeenButton* button = Find(buttons, step); Pressable(button)) {
                Press(*button);
                break;
            }
        }
        return Outcome::Walking;
    }
    const std::string name = ToString(*gun_);
    const GunSpecs* specs = GameData::Current().FindGun(*gun_);
    if (specs == nullptr) {
        return Outcome::Locked;
    }
    // The guided first run keeps the gun panel on the gun already selected: any other is refused a player there.
    if (TopCanvas::IsTutorialRunning()) {
        if (*gun_ == MainMenuControl::SelectedGun()) {
            gunTaken_ = true;
            return Outcome::Walking;
        }
        return Settled(Outcome::Locked);
    }
    // A tab and a pick button that cannot be pressed are the ones on show.
    for (const std::string& step : {"GunTab" + ToString(specs->gunCategory), "GunPick" + name}) {
        if (const SeenButton* button = Find(buttons, step); Pressable(button)) {
            Press(*button);
            return Outcome::Walking;
        }
    }
    if (const SeenButton* select = Find(buttons, "BtnSelectGun")) {
        if (Pressable(select)) {
            Press(*select);
        } else if (!select->interactable) {
            // It says the gun is the selected one.
            gunTaken_ = true;
        }
        return Outcome::Walking;
    }
    if (NotEnoughCoinsShown()) {
        return Outcome::Coins;
    }
    if (const SeenButton* buy = Find(buttons, "BtnBuyGun")) {
        if (!buy->interactable) {
            return Settled(Outcome::Locked);
        }
        if (Pressable(buy)) {
            Press(*buy);
        }
        return Outcome::Walking;
    }
    // Neither to select nor to buy: a gun that comes only some other way.
    return Settled(Outcome::Locked);
}

MenuWalk::Outcome MenuWalk::ChooseMatch(const std::vector<SeenButton>& buttons) {
    // A first visit asks who the player is; the bot keeps the guest name and face the panel offers.
    if (const SeenButton* confirm = Find(buttons, "AvatarConfirm"); Pressable(confirm)) {
        Press(*confirm);
        return Outcome::Walking;
    }
    // Each difficulty has its fee; one that cannot be paid is greyed out or says so.
    if (const SeenButton* fee = Find(buttons, "Match" + DifficultyName(difficulty_))) {
        if (!fee->interactable || NotEnoughCoinsShown()) {
            return Settled(Outcome::Coins);
        }
        if (Pressable(fee)) {
            Press(*fee);
            finalPressed_ = true;
        }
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
