/*
 * Builds the achievements card and later recolours it from the states it is given. Build lays out
 * one row per name, all shown as locked, and leaves the card hidden. Fill finds those rows again
 * by name and sets face, badge and state text, so it needs a card made by Build. The index i ties
 * everything together: names, rewards and states must share one order.
 */
#include "game/menu/AchievementsList.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game::achievementslist {
namespace {

// In the order of the service's achievements and of their coin rewards.
constexpr std::array<TextId, 10> kNames = {
    TextId::AchievementBestCollector, TextId::AchievementProShooter,     TextId::AchievementMonkOfShooter,
    TextId::AchievementMentorShooter, TextId::AchievementConquerShooter, TextId::AchievementBeginnerPlayer,
    TextId::AchievementExpertShooter, TextId::AchievementLegendary,      TextId::AchievementDemonKing,
    TextId::AchievementNewChampion,
};
// Row i asks for i times this many levels, so row 3 needs 15; row 0 is earned by signing in.
constexpr int kLevelsPerAchievement = 5;
constexpr int kRowsPerColumn = 5;
// Raised off the bottom, clear of the menu's banner.
constexpr engine::Vector2 kCardSize{1580.0f, 860.0f};
constexpr engine::Vector2 kCardPosition{0.0f, 50.0f};
constexpr engine::Vector2 kRowSize{740.0f, 112.0f};
// Distance of each column's centre from the middle of the card, one to the left and one to the
// right.
constexpr float kColumnX = 385.0f;
constexpr float kFirstRowY = 248.0f;
constexpr float kRowStep = 122.0f;
constexpr engine::Color kUnlockedFace{0.12f, 0.24f, 0.16f, 0.95f};
constexpr engine::Color kLockedFace{0.06f, 0.08f, 0.13f, 0.93f};
constexpr engine::Color kLockedIcon{1.0f, 1.0f, 1.0f, 0.35f};

// The key shared by Build and Fill: a row created under another name would be skipped by Fill and
// stay locked.
std::string RowName(std::size_t index) { return "Achievement" + std::to_string(index); }

}  // namespace

engine::GameObject* Build(engine::GameObject& parent, MainMenuControlCaller* caller) {
    engine::GameObject* card = panel::AddCard(parent, "AchievementsCard", kCardPosition, kCardSize);
    panel::AddTitle(*card, Caption(TextId::AchievementsTitle), {0.0f, 360.0f}, 1200.0f, 68.0f);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The rows fill the left column first. Index 7 gives column 1 and row 2, so x is 385 and y
        // is 248 - 2 * 122 = 4.
        const auto column = static_cast<float>(i / kRowsPerColumn);
        const auto row = static_cast<float>(i % kRowsPerColumn);
        engine::GameObject* entry = panel::AddCard(
            *card, RowName(i), {(column * 2.0f - 1.0f) * kColumnX, kFirstRowY - row * kRowStep}, kRowSize);
        panel::AddIcon(*entry, "Badge", "star", {-310.0f, 0.0f}, 84.0f, kLockedIcon);
        engine::Text* name = panel::AddLabel(*entry, "Name", Caption(kNames[i]), {-30.0f, 22.0f}, {460.0f, 50.0f},
                                             36.0f, panel::kTitle, true, engine::TextAnchor::MiddleLeft);
        name->SetWrap(false);
        // With wrapping off, a long name shrinks from 36 down to 24 to fit its single line.
        name->SetBestFit(true, 24.0f, 36.0f);
        const std::string earnedBy = i == 0 ? Caption(TextId::AchievementForSignIn)
                                            : Caption(TextId::AchievementForLevels,
                                                      {std::to_string(static_cast<int>(i) * kLevelsPerAchievement)});
        panel::AddLabel(*entry, "EarnedBy", earnedBy, {-30.0f, -26.0f}, {460.0f, 44.0f}, 28.0f, panel::kMuted, false,
                        engine::TextAnchor::MiddleLeft);
        panel::AddLabel(*entry, "State", Caption(TextId::AchievementLocked), {270.0f, 24.0f}, {180.0f, 44.0f}, 26.0f,
                        panel::kMuted, true, engine::TextAnchor::MiddleRight);
        const std::vector<int>& rewards = GameData::Current().rewards.achievementRewards;
        // The sign-in's achievement comes with no coins: only a level's completion bonus pays them.
        if (i > 0 && i < rewards.size()) {
            panel::AddIcon(*entry, "Coin", "coin", {210.0f, -28.0f}, 40.0f);
            panel::AddLabel(*entry, "Coins", Caption(TextId::AchievementCoins, {std::to_string(rewards[i])}),
                            {290.0f, -28.0f}, {120.0f, 44.0f}, 30.0f, panel::kTitle, true,
                            engine::TextAnchor::MiddleRight);
        }
    }
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackGooglePlay, "BtnAchievementsBack",
                            {0.0f, -365.0f}, {380.0f, 90.0f}, panel::Tone::Back, Caption(TextId::MenuBack));
    // The card starts hidden, so whoever opens the list has to activate it.
    card->SetActive(false);
    return card;
}

// Sets both the locked and the unlocked look, so it can be run again on the same card whenever the
// states change.
void Fill(engine::GameObject& card, const std::vector<engine::AchievementState>& states) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        engine::GameObject* entry = card.Find(RowName(i));
        if (entry == nullptr) {
            continue;
        }
        // A row without a state counts as locked, so an empty or short list is accepted and shows
        // the remaining rows as not earned.
        const bool unlocked = i < states.size() && states[i].Unlocked();
        menupanel::TintCardFace(*entry, unlocked ? kUnlockedFace : kLockedFace);
        if (auto* badge = entry->Find("Badge")) {
            badge->GetComponent<engine::Image>()->SetColor(unlocked ? panel::kTitle : kLockedIcon);
        }
        if (auto* state = entry->Find("State")) {
            auto* text = state->GetComponent<engine::Text>();
            text->SetText(Caption(unlocked ? TextId::AchievementUnlocked : TextId::AchievementLocked));
            text->SetColor(unlocked ? panel::kTitle : panel::kMuted);
        }
    }
}

}  // namespace game::achievementslist
