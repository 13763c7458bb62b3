#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>

#include "MenuHarness.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/menu/AiAvatarSelect.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/PlayerAvatarMP.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

const char* const kButtons[] = {"MatchEasy", "MatchMedium", "MatchHard", "MatchExpert"};

int Fee(int difficulty) { return GameData::Current().rewards.matchFees[static_cast<std::size_t>(difficulty)]; }

int StoredCoins() { return engine::Preferences::Get().GetInt(pk::pk_GameScore); }

std::string PotShown(const MenuHarness& menu) {
    return menu.harness.Find("RivalSearch")->GetComponent<AiAvatarSelect>()->rewardAmountText->GetText();
}

// A player who has met the avatar panel before, on the matches panel with `coins`.
void OpenMatches(MenuHarness& menu, int coins) {
    engine::Preferences::Get().SetInt(pk::pk_PlayerAvatarSelect, 1);
    engine::Preferences::Get().SetString(pk::pk_playerName, "Ann");
    engine::Preferences::Get().SetInt(pk::pk_GameScore, coins);
    ASSERT_TRUE(menu.Start());
    menu.Control().onMainPlayBtn();
    menu.Control().Main_To_Modes();
    menu.Control().SelectMode(GameMode::M);
    ASSERT_TRUE(menu.Shown("MatchDifficulties"));
    ASSERT_FALSE(menu.Shown("PlayerAvatarPanel"));
}

// Exactly the fee pays for the match: the search shows a pot of twice the fee, the coins go only as the match
// level is asked for, and the level is one of the match list with the found rival on its board.
TEST(MatchEntryTest, ExactFeeEntersTheMatchWithNothingLeft) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(kButtons[difficulty]);
        MenuHarness menu;
        OpenMatches(menu, Fee(difficulty));
        ASSERT_TRUE(menu.Press("MultiPlayerMatches", kButtons[difficulty]));
        ASSERT_TRUE(menu.Shown("RivalSearch"));
        EXPECT_NE(PotShown(menu).find(std::to_string(2 * Fee(difficulty))), std::string::npos) << PotShown(menu);
        EXPECT_EQ(StoredCoins(), Fee(difficulty));

        ASSERT_TRUE(menu.harness.RunUntil([] { return InstanceOf<LevelManager>() != nullptr; }, 15.0));
        EXPECT_EQ(StoredCoins(), 0);
        EXPECT_EQ(TopCanvas::gameMode.Get(), GameMode::M);
        const int matchLevels = static_cast<int>(GameData::Current().catalogue.multiPlayerDictionaries.size());
        EXPECT_GE(TopCanvas::LevelIndex.Get(), 1);
        EXPECT_LE(TopCanvas::LevelIndex.Get(), matchLevels);
        EXPECT_EQ(InstanceOf<TopCanvas>()->MatchDifficulty(), difficulty);
        EXPECT_EQ(LevelManager::MatchPot(), 2 * Fee(difficulty));
        const std::string rival = engine::Preferences::Get().GetString(pk::pk_OpponentName);
        ASSERT_FALSE(rival.empty());
        ASSERT_NE(InstanceOf<LevelManager>()->AIOpponentName, nullptr);
        EXPECT_EQ(InstanceOf<LevelManager>()->AIOpponentName->GetText(), rival);
        EXPECT_EQ(InstanceOf<LevelManager>()->PlayerNameText->GetText(), "Ann");
    }
}

TEST(MatchEntryTest, OneCoinShortShowsTheNoticeAndChargesNothing) {
    MenuHarness menu;
    OpenMatches(menu, Fee(2) - 1);
    ASSERT_TRUE(menu.Press("MultiPlayerMatches", "MatchHard"));
    EXPECT_TRUE(menu.Shown("MatchNotEnoughCoins"));
    EXPECT_FALSE(menu.Shown("RivalSearch"));
    ASSERT_TRUE(menu.Press("MatchNotEnoughCoins", "BtnNoticeOk"));
    EXPECT_FALSE(menu.Shown("MatchNotEnoughCoins"));
    // The cheaper rival is still within reach.
    ASSERT_TRUE(menu.Press("MultiPlayerMatches", "MatchEasy"));
    EXPECT_TRUE(menu.Shown("RivalSearch"));
    menu.harness.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(StoredCoins(), Fee(2) - 1);
}

bool IsGuest(const std::string& name, const char* pattern) { return std::regex_match(name, std::regex(pattern)); }

TEST(MatchEntryTest, NamesAreTrimmedCappedAndAnEmptyOneIsAGuest) {
    const MenuHarness shipped;
    struct Case {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"  Ann  ", "Ann"},
        {"Bartholomew Longshot", "Bartholomew Long"},
        {"<b>Bo</b>", "<b>Bo</b>"},
        {"Zoë", "Zoë"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerAvatarMP::CleanName(c.typed), c.kept) << c.typed;
    }
    for (const std::string& empty : {std::string(), std::string("   ")}) {
        EXPECT_TRUE(IsGuest(PlayerAvatarMP::CleanName(empty), "Guest [6-8][0-9]{3}"))
            << PlayerAvatarMP::CleanName(empty);
    }
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        const std::string rival = AiAvatarSelect::RandomRivalName();
        const auto& names = GameData::Current().texts.rivalNames;
        EXPECT_TRUE(IsGuest(rival, "Guest[1-5][0-9]{3}") || std::find(names.begin(), names.end(), rival) != names.end())
            << rival;
    }
}

// A fresh save meets the avatar panel on its first visit; confirming with no name plays as a guest, and the panel
// does not come back.
TEST(MatchEntryTest, TheAvatarPanelComesOnceAndAnEmptyNameIsAGuest) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    menu.Control().SelectMode(GameMode::M);
    ASSERT_TRUE(menu.Shown("PlayerAvatarPanel"));
    ASSERT_TRUE(menu.Press("PlayerAvatarPanel", "Avatar3"));
    ASSERT_TRUE(menu.Press("PlayerAvatarPanel", "AvatarConfirm"));
    EXPECT_FALSE(menu.Shown("PlayerAvatarPanel"));
    const auto& prefs = engine::Preferences::Get();
    EXPECT_TRUE(IsGuest(prefs.GetString(pk::pk_playerName), "Guest [6-8][0-9]{3}"))
        << prefs.GetString(pk::pk_playerName);
    EXPECT_EQ(prefs.GetInt(pk::pk_PlayerAvatar), 2);
    menu.Control().CloseMultiPlayerMatches();
    menu.Control().SelectMode(GameMode::M);
    EXPECT_FALSE(menu.Shown("PlayerAvatarPanel"));
}

// What is typed into the name field is what the match shows, trimmed, and markup in it stays plain text.
TEST(MatchEntryTest, ATypedNameIsKeptTrimmed) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    menu.Control().SelectMode(GameMode::M);
    PlayerAvatarMP* panel = menu.harness.Find("PlayerAvatarPanel")->GetComponent<PlayerAvatarMP>();
    panel->playerName->ActivateInputField();
    engine::Input::FeedText("  Jo <i>  ");
    // The harness's frames leave the typed text in place, so it is taken away once the field has read it.
    ASSERT_TRUE(menu.harness.RunUntil([panel] { return !panel->playerName->GetText().empty(); }, 1.0));
    engine::Input::BeginFrame();
    ASSERT_TRUE(menu.Press("PlayerAvatarPanel", "AvatarConfirm"));
    EXPECT_EQ(engine::Preferences::Get().GetString(pk::pk_playerName), "Jo <i>");
}

}  // namespace
}  // namespace game
