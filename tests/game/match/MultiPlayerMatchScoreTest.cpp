/*
 * Checks the result panel of a match against a rival: the prize text, and the countdown on the
 * offer of a rematch. MatchEnd builds the scene for two given scores and leaves the panel switched
 * off; a test then switches it on, lets harness time pass where it needs to, and reads texts,
 * buttons and saved coins. The scores are static fields of LevelManager, so each MatchEnd
 * overwrites those of the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/match/MultiPlayerMatchScore.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

struct MatchEnd {
    MatchEnd(int player, int rival) {
        testing::UseShippedTuning();
        auto* root = engine::GameObject::Create("TopCanvas")->AddComponent<TopCanvas>();
        // The prize of 1000 that the tests expect is twice the 500 entry of this table.
        root->MultiPlayerMatchFee = {100, 250, 500, 1000};
        root->isHardMatch = true;
        harness.Frame();
        LevelManager::TotalScorePlayerMP = player;
        LevelManager::TotalScoreAIMP = rival;
        panel = engine::GameObject::Create("MatchResult");
        // Off while the component is added and its fields are filled in, so the first switching-on
        // finds them set.
        panel->SetActive(false);
        score = panel->AddComponent<MultiPlayerMatchScore>();
        score->WinnerRewardAmount = engine::GameObject::Create("Reward", panel)->AddComponent<engine::Text>();
        score->TimerText = engine::GameObject::Create("Timer", panel)->AddComponent<engine::Text>();
        score->RevengeBtn = engine::GameObject::Create("Rematch", panel);
        score->NewMatchBtn = engine::GameObject::Create("NewMatch", panel);
        score->NewMatchBtn->SetActive(false);
    }

    int Coins() const { return engine::Preferences::Get().GetInt(pk::pk_GameScore); }

    testsupport::SceneHarness harness;
    engine::GameObject* panel = nullptr;
    MultiPlayerMatchScore* score = nullptr;
};

// The level paid a won match's pot when the match was decided; the panel names the prize of whoever won and pays
// nothing itself, however often it shows.
TEST(MultiPlayerMatchScore, ThePanelNamesTheWinnersPrizeOfTwiceTheFeeAndPaysNothing) {
    struct Case {
        int player;
        int rival;
        std::string text;
    };
    // A win and a loss name the same sum; the tie at 40 leaves the text empty.
    for (const Case& c : {Case{42, 30, "YOU WIN 1000 <sprite name=coin>"},
                          Case{30, 42, "THE RIVAL TAKES 1000 <sprite name=coin>"}, Case{40, 40, ""}}) {
        SCOPED_TRACE(c.player);
        MatchEnd end(c.player, c.rival);
        end.panel->SetActive(true);
        end.panel->SetActive(false);
        end.panel->SetActive(true);
        EXPECT_EQ(end.score->WinnerRewardAmount->GetText(), c.text);
        EXPECT_EQ(end.Coins(), 0);
    }
}

TEST(MultiPlayerMatchScore, TheRematchIsOfferedForTenSecondsThenOnlyANewMatch) {
    MatchEnd end(42, 30);
    end.panel->SetActive(true);
    // Half a second of the ten is left, yet the label reads 0s: the countdown drops fractions, and
    // the button outlasts the last whole second.
    end.harness.RunFor(9.5);
    EXPECT_TRUE(end.score->RevengeBtn->ActiveSelf());
    EXPECT_EQ(end.score->TimerText->GetText(), "0s");
    end.harness.RunFor(1.0);
    EXPECT_FALSE(end.score->RevengeBtn->ActiveSelf());
    EXPECT_FALSE(end.score->TimerText->Owner().ActiveSelf());
    EXPECT_TRUE(end.score->NewMatchBtn->ActiveSelf());
}

}  // namespace
}  // namespace game
