#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/match/GunsBase.h"
#include "game/menu/MainMenuControl.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

bool Ended() { return LevelControl::isLevelComplete || LevelControl::isLevelFailed; }

bool MenuUp() {
    return TopCanvas::hasGameStarted && InstanceOf<LevelManager>() == nullptr &&
           engine::Runtime::Current()->Scenes().ActiveSceneIndex() == GetBuildIndex(GameMap::MainMenu);
}

// The game from its start-up, with a second gun owned; matches are started through the menu's panels, from
// whichever one the menu opens on, and played through the level's own buttons.
class MatchFromMenu : public ::testing::Test {
protected:
    MatchFromMenu() {
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        SetUpGame(harness.Runtime().Scenes());
        engine::Preferences::Get().SetInt(pk::pk_GunBought, 1);
        engine::Preferences::Get().SetInt(pk::pk_GameScore, 100000);
        harness.Boot(GetBuildIndex(GameMap::Splash));
    }

    // Presses the named button under `root` once it is on screen and usable.
    void Press(engine::GameObject* root, const std::string& name) {
        ASSERT_TRUE(harness.PressWhenReady(root, name, 15.0)) << name << " never became pressable";
    }

    // From the menu, once it is up, into a fresh match level showing its instruction panel.
    void StartMatch() {
        const LevelManager* before = InstanceOf<LevelManager>();
        ASSERT_TRUE(harness.RunUntil(MenuUp, 15.0));
        ASSERT_TRUE(harness.RunUntil(
            [] { return InstanceOf<MainMenuControl>() != nullptr && InstanceOf<MainMenuControl>()->initSetupDone; },
            5.0));
        if (Shown("MainMenuPanel")) {
            Press(harness.Find("MainMenuPanel"), "BtnPlay");
        }
        if (Shown("GunSelection")) {
            Press(harness.Find("GunSelection"), "BtnNext");
        }
        Press(harness.Find("ModeSelection"), "ModeM");
        if (Shown("PlayerAvatarPanel")) {
            Press(harness.Find("PlayerAvatarPanel"), "AvatarConfirm");
        }
        Press(harness.Find("MultiPlayerMatches"), "MatchMedium");
        ASSERT_TRUE(harness.RunUntil(
            [before] {
                const LevelManager* level = InstanceOf<LevelManager>();
                return level != nullptr && level != before && InstanceOf<LevelControl>() != nullptr &&
                       InstanceOf<GunsBase>() != nullptr;
            },
            15.0));
        ASSERT_EQ(TopCanvas::gameMode.Get(), GameMode::M);
    }

    LevelManager& Level() { return *InstanceOf<LevelManager>(); }

    bool Shown(const std::string& name) const {
        const engine::GameObject* object = harness.Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // The player's turn is spent on the sky, which ends it at once.
    void PlayerMisses() {
        ASSERT_TRUE(testing::FireIntoTheSkyUntil(
            harness, [] { return GunMechanics::isAiTurn.Get(); }, 10.0));
    }

    testsupport::SceneHarness harness;
};

TEST_F(MatchFromMenu, AShootOffLeftThroughHomeDoesNotCarryIntoTheNextMatch) {
    StartMatch();
    Press(Level().ModeInstructions, "BtnPlay");
    // Level after the last round: the match is shot off.
    LevelManager::TotalScorePlayerMP = 40;
    LevelManager::TotalScoreAIMP = 40;
    const LevelManager* drawn = &Level();
    InstanceOf<GunsBase>()->MatchEndMP();
    ASSERT_TRUE(harness.RunUntil(
        [drawn] {
            const LevelManager* level = InstanceOf<LevelManager>();
            return level != nullptr && level != drawn && InstanceOf<GunsBase>() != nullptr;
        },
        10.0));
    ASSERT_EQ(Level().LevelText->GetText(), "SHOOT-OFF");

    Press(Level().ModeInstructions, "BtnPlay");
    Press(Level().Owner().Parent(), "BtnPause");
    Press(Level().PausePanel, "BtnHome");
    StartMatch();
    EXPECT_EQ(Level().LevelText->GetText(), "ROUND 1/5");
    ASSERT_TRUE(harness.RunUntil([this] { return Shown("MatchTurns"); }, 5.0));
    EXPECT_TRUE(Shown("MultiPlayer"));
    EXPECT_FALSE(Shown("DrawMatch"));

    // A shoot-off would be decided by the rival's first shot; a match goes on to its second round.
    Press(Level().ModeInstructions, "BtnPlay");
    PlayerMisses();
    ASSERT_TRUE(harness.RunUntil([] { return !GunMechanics::isAiTurn.Get(); }, 15.0));
    harness.RunFor(2.0);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(LevelManager::RoundNumberMP, 2);
    EXPECT_EQ(Level().LevelText->GetText(), "ROUND 2/5");
}

TEST_F(MatchFromMenu, TheScreensSayItIsFiveRoundsOfOneShotWithTheGunItStartedWith) {
    StartMatch();
    ASSERT_TRUE(harness.RunUntil([this] { return Shown("MatchTurns"); }, 5.0));
    EXPECT_TRUE(Shown("MultiPlayer"));
    EXPECT_FALSE(Shown("Endless")) << "the match's target stands for every shot, but the match is not endless";

    Press(Level().ModeInstructions, "BtnPlay");
    EXPECT_FALSE(Shown("WeaponChangeBtn"));
    EXPECT_EQ(Level().AmmoLeft_Text->GetText(), "1");
    PlayerMisses();
    EXPECT_EQ(Level().AmmoLeft_Text->GetText(), "0") << "the round's bullet is spent";
    ASSERT_TRUE(harness.RunUntil([] { return !InstanceOf<GunsBase>()->ControlsHidden(); }, 20.0));
    EXPECT_EQ(Level().AmmoLeft_Text->GetText(), "1") << "the next round brings the next bullet";
    EXPECT_FALSE(Shown("WeaponChangeBtn"));
}

// The bot plays a whole match from the menu, marked under way as the menu marks it, and wins it.
TEST(MatchPlayedThrough, AWonMatchReachesItsResultAndNoTurnComesBackAfterTheRivalsLastShot) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    SetUpGame(harness.Runtime().Scenes());
    AutoplayBot* bot = AutoplayBot::Launch(GameMode::M, 1, 1, AutoplayBot::Route::Direct);
    harness.Boot(GetBuildIndex(GameMap::Splash));
    ASSERT_TRUE(harness.RunUntil([] { return AutoplayBot::Finished.Get(); }, 600.0));
    ASSERT_EQ(bot->results.size(), 1u);
    ASSERT_THAT(bot->results[0], ::testing::HasSubstr("outcome=won"));
    const LevelManager* level = InstanceOf<LevelManager>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->CompletePanel->ActiveSelf());
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_MultiplayerMatch), 0);

    // Longer than the hand-over to a player's turn would take.
    harness.RunFor(6.0);
    EXPECT_TRUE(InstanceOf<GunsBase>()->ControlsHidden());
    EXPECT_FALSE(LevelControl::TimerStart);
    EXPECT_EQ(LevelManager::PlayerScoreMP, LevelManager::kMatchRounds - 1) << "the board has no sixth slot";
    EXPECT_TRUE(level->CompletePanel->ActiveSelf());
}

}  // namespace
}  // namespace game
