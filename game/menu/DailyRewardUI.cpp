/*
 * Lays out one cell of the reward calendar and repaints it as its day becomes claimable or
 * claimed. Build creates the parts once, with picture and text fixed from the day's reward, then
 * leaves the look to SetState, which switches the parts on and off and tints the card. The cell
 * does not read the calendar itself: its owner works out the state and passes it in. Statement and
 * IconOf need no cell, so a pop-up can describe a reward just as its cell does.
 */
#include "game/menu/DailyRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/core/EnumNames.h"
#include "game/core/UiKit.h"
#include "game/menu/MenuPanelKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

constexpr engine::Color kAvailable{0.16f, 0.24f, 0.12f, 1.0f};
constexpr engine::Color kUnavailable{0.1f, 0.13f, 0.21f, 1.0f};
constexpr engine::Color kClaimedRewardFace{0.06f, 0.08f, 0.11f, 1.0f};
constexpr engine::Color kFocus{1.0f, 0.8f, 0.22f, 1.0f};
constexpr engine::Color kTick{0.45f, 0.9f, 0.45f, 1.0f};

}  // namespace

// Each thing the day pays gets a line of its own, and the newline goes in only before the second
// and later ones. A day with 500 coins and double ammo gives two lines; a day that pays nothing
// gives an empty string.
std::string DailyRewardUI::Statement(const CalendarDay& reward) {
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    if (reward.coins > 0) {
        add(Caption(TextId::RewardCoins, {std::to_string(reward.coins)}));
    }
    if (reward.gun) {
        add(Caption(TextId::RewardGun, {ToString(*reward.gun)}));
    }
    if (reward.doubleAmmo) {
        add(Caption(TextId::RewardDoubleAmmo));
    }
    if (reward.doubleCoins) {
        add(Caption(TextId::RewardDoubleCoins));
    }
    return text;
}

// One picture stands for the whole day, so the first match wins: a day with both a gun and coins
// shows the gun.
std::string DailyRewardUI::IconOf(const CalendarDay& reward) {
    if (reward.gun) {
        return "gun_" + std::string(ToString(*reward.gun));
    }
    return reward.coins > 0 ? "coin" : reward.doubleAmmo ? "ammo" : "gift";
}

DailyRewardUI* DailyRewardUI::Build(engine::GameObject& parent, int day, const CalendarDay& reward,
                                    engine::Vector2 position) {
    engine::GameObject* root = ui::AddPlaced(parent, "Day" + std::to_string(day), {0.5f, 0.5f}, position, kSize);
    auto* cell = root->AddComponent<DailyRewardUI>();
    cell->day = day;
    // The gold frame around the day to claim now sits behind its card.
    cell->focus_ = panel::AddCard(*root, "Focus", {}, {kSize.x + 16.0f, kSize.y + 16.0f}, kFocus, kFocus);
    engine::GameObject* card = panel::AddCard(*root, "Card", {}, kSize, kUnavailable);
    cell->card_ = card;
    panel::AddLabel(*card, "TextDay", Caption(TextId::CalendarDay, {std::to_string(day)}), {0.0f, 130.0f},
                    {180.0f, 50.0f}, 34.0f, panel::kTitle);
    // The picture and the text share a parent, so SetState can clear both away in one call when
    // the tick takes their place.
    cell->details_ = ui::AddStretched(*card, "Details");
    panel::AddIcon(*cell->details_, "ImageReward", IconOf(reward), {0.0f, 30.0f}, 110.0f);
    engine::Text* text = panel::AddLabel(*cell->details_, "TextReward", Statement(reward), {0.0f, -100.0f},
                                         {186.0f, 110.0f}, 24.0f, panel::kText, false);
    text->SetRichText(true);
    text->SetWrap(true);
    cell->tick_ = &panel::AddIcon(*card, "TickImage", "tick", {0.0f, -10.0f}, 130.0f, kTick)->Owner();
    // This comes last because SetState uses the frame, card, details and tick without checking
    // them for null.
    cell->SetState(DailyRewardState::UNCLAIMED_UNAVAILABLE);
    return cell;
}

void DailyRewardUI::SetState(DailyRewardState newState) {
    state = newState;
    const bool claimed = state == DailyRewardState::CLAIMED;
    focus_->SetActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
    details_->SetActive(!claimed);
    tick_->SetActive(claimed);
    menupanel::TintCardFace(*card_, claimed                                          ? kClaimedRewardFace
                                    : state == DailyRewardState::UNCLAIMED_AVAILABLE ? kAvailable
                                                                                     : kUnavailable);
}

}  // namespace game
