/*
 * Boots shipped levels in their real scenes and drives them from the instruction panel to a
 * result, through panel buttons, a held fire key and direct calls that run a win or a loss. The
 * fixture loads the catalogue, installs the ads service and sets the mode, level and map statics
 * before it boots the scene, because the scene index is derived from the map. Tests then poll with
 * the harness until a panel or flag appears, since results come up over several frames.
 * LevelManager and LevelControl hold the state that is checked, partly in statics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "ScriptedAdsService.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsController.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// The first classic level in its real scene, played through the buttons of
// its panels as a player would press them; videos are watched to the end.
class LevelLoop : public ::testing::Test {
protected:
    // Order matters here: the catalogue is loaded first because both the last-level rule and the
    // map lookup read its classic list.
    explicit LevelLoop(GameMode mode = GameMode::C, int level = 1) {
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        // The video is ready and shown at once, so a press on the video button does not depend on
        // ad timing.
        ads = std::make_shared<engine::ScriptedAdsService>(
            engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true});
        engine::Services::UseAds(ads);
        SetUpGame(harness.Runtime().Scenes());
        TopCanvas::hasGameStarted = true;
        // Level 0 stands for the last level of the classic list.
        if (level == 0) {
            // Level numbers start at 1 while the list starts at 0: with 20 entries, level 0
            // becomes 20 and the map is read from entry 19.
            level = static_cast<int>(GameData::Current().catalogue.modeDictionaries.size());
        }
        TopCanvas::gameMode = mode;
        TopCanvas::LevelIndex = level;
        // The map is taken from the classic list whatever the mode is, so a rush level runs on the
        // map of the classic entry with its number.
        TopCanvas::gameMap =
            GameData::Current().catalogue.modeDictionaries[static_cast<std::size_t>(level - 1)].mapIndex;
        harness.Boot(PrefabManagerSO::GetBuildIndex(TopCanvas::gameMap));
        // The start-up scene would have made it; it loads its first video on its first frame.
        AdsController::Get();
        harness.Frame();
    }

    // Presses the named button under `root` once it is on screen and usable.
    void Press(engine::GameObject* root, const std::string& name) {
        // A fatal assertion inside a helper leaves the helper alone; the calling test records the
        // failure and carries on.
        ASSERT_TRUE(harness.PressWhenReady(root, name, 10.0)) << name << " never became pressable";
    }

    // The instance is looked up at every call. A reference kept from before a scene change belongs
    // to the old level, so ask again after one.
    LevelManager& Level() { return *InstanceOf<LevelManager>(); }

    testsupport::SceneHarness harness;
    std::shared_ptr<engine::ScriptedAdsService> ads;
};

// Follows one level through its whole life. The `level` reference serves up to the press on
// BtnNextLevel; after that the manager is looked up afresh.
TEST_F(LevelLoop, PausedLostContinuedAfterAVideoWonPaidAndOnToTheNextLevel) {
    LevelManager& level = Level();
    Press(level.ModeInstructions, "BtnPlay");
    ASSERT_TRUE(InstanceOf<LevelControl>()->isPlayingGame);

    // The search starts at the parent of the level object, so it also reaches buttons that lie
    // outside the manager's own panels.
    Press(level.Owner().Parent(), "BtnPause");
    EXPECT_TRUE(level.IsPaused);
    Press(level.PausePanel, "BtnResume");
    EXPECT_FALSE(level.IsPaused);
    EXPECT_TRUE(LevelControl::TimerStart);

    // Lost on purpose: every bullet into the sky.
    ASSERT_TRUE(testing::FireIntoTheSkyUntil(
        harness, [] { return LevelControl::isLevelFailed.Get(); }, 30.0));
    EXPECT_EQ(level.FailureCode(), "NBL");

    // Continuing must undo the loss completely: the failed flag is cleared, three bullets are
    // granted and the panel is hidden, or the shots below could not win.
    Press(level.FailPanel, "BtnContinueVideo");
    EXPECT_FALSE(LevelControl::isLevelFailed);
    EXPECT_EQ(LevelManager::BulletsCount, 3);
    EXPECT_FALSE(level.FailPanel->ActiveSelf());

    // A bottle down with each shot, until the last of the three bullets wins the level.
    for (const auto& bottle : InstanceOf<LevelControl>()->listAllBottles) {
        // Checked before each shot, because the win can come while bottles are still left in the
        // list.
        if (LevelControl::isLevelComplete) {
            break;
        }
        // Damage is dealt directly instead of through the gun, so the bullet of each shot is
        // booked by the BulletsLeftDone call that follows.
        bottle->GetComponent<TargetBehaviorBase>()->TakeDamage(100.0f, "BottleNeck");
        level.BulletsLeftDone();
        harness.Frame();
    }
    ASSERT_TRUE(LevelControl::isLevelComplete);
    const int stars = level.StarsEarned();
    ASSERT_GE(stars, 1);
    // Rewards are indexed from 0, so two stars read entry 1. The assertion above keeps zero stars
    // from turning into a huge unsigned index.
    const int pay = GameData::Current().rewards.stars[static_cast<std::size_t>(stars - 1)].Total(1);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), pay) << "paid when the win was decided";
    // The balance is read a second time once the result sequence has set ScoreAnim: showing the
    // coins must not pay them again.
    ASSERT_TRUE(harness.RunUntil([&] { return level.ScoreAnim; }, 5.0));
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), pay);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_modeClassicLevelsUnlocked), 1);

    Press(level.CompletePanel, "BtnNextLevel");
    ASSERT_TRUE(harness.RunUntil(
        [] {
            // The manager can be null while scenes change. The complete flag was true in the level
            // just won, so seeing it false shows that the new level has reset it.
            const LevelManager* next = InstanceOf<LevelManager>();
            return next != nullptr && TopCanvas::LevelIndex == 2 && InstanceOf<LevelControl>() != nullptr &&
                   !LevelControl::isLevelComplete;
        },
        10.0));
    EXPECT_TRUE(InstanceOf<LevelManager>()->ModeInstructions->ActiveSelf());
}

// The first loss is continued with a video so that the same level and fail panel are used twice;
// the second text must replace the first.
TEST_F(LevelLoop, ASecondLossInTheSameLevelShowsItsOwnReason) {
    LevelManager& level = Level();
    Press(level.ModeInstructions, "BtnPlay");
    const auto reasonShown = [&] {
        // The panel's references are looked up on every poll, because they may not be there yet
        // when the loss begins.
        auto* panel = level.FailPanel->GetComponentInChildren<LevelManagerReferences>();
        return panel != nullptr && panel->MissionFailReasonText != nullptr ? panel->MissionFailReasonText->GetText()
                                                                           : std::string();
    };
    // The loss is started directly with its code, which saves firing the magazine empty; the code
    // alone picks the text.
    level.RunFailedRoutine("NBL");
    ASSERT_TRUE(harness.RunUntil([&] { return reasonShown() == "Out of ammo!"; }, 5.0)) << reasonShown();
    Press(level.FailPanel, "BtnContinueVideo");
    ASSERT_FALSE(level.FailPanel->ActiveSelf());

    level.RunFailedRoutine("HKd");
    EXPECT_TRUE(harness.RunUntil([&] { return reasonShown() == "You shot a hostage!"; }, 5.0)) << reasonShown();
}

TEST_F(LevelLoop, HeldFireSpendsBulletsOnlyWhileTheLevelPlays) {
    LevelManager& level = Level();
    const auto holdFire = [&](bool held) {
        // A new input frame is begun before the key changes, so press and release land in separate
        // frames.
        engine::Input::BeginFrame();
        engine::Input::FeedKey(engine::Key::Space, held);
    };
    // Taken from the running level instead of written as a number, so the test holds for whatever
    // magazine the level has.
    const int full = LevelManager::BulletsCount;
    holdFire(true);
    harness.RunFor(1.0);
    EXPECT_EQ(LevelManager::BulletsCount, full) << "fired over the instruction panel";
    holdFire(false);
    Press(level.ModeInstructions, "BtnPlay");

    holdFire(true);
    ASSERT_TRUE(harness.RunUntil([&] { return LevelManager::BulletsCount < full; }, 2.0)) << "play never fired";
    holdFire(false);
    harness.Frame();

    // No target was hit, so the score is raised to three stars before the win is run directly.
    LevelManager::currentScoreCount = level.threeStarScore;
    level.RunCompleteRoutine();
    // Counted after the win is decided, so the comparison covers just the gap until the complete
    // panel is up, with fire held throughout.
    const int left = LevelManager::BulletsCount;
    holdFire(true);
    ASSERT_TRUE(harness.RunUntil([&] { return level.CompletePanel->ActiveSelf(); }, 5.0));
    EXPECT_EQ(LevelManager::BulletsCount, left) << "fired between the win and the complete panel";
    holdFire(false);
}

// The last rush level: the game-ending panel comes first, then the complete panel counts the coins.
class LastRushLevel : public LevelLoop {
protected:
    // Level 0 makes the base constructor pick the last entry of the list.
    LastRushLevel() : LevelLoop(GameMode::R, 0) {}
};

// The two panels must follow one another: the complete panel stays hidden until BtnContinue closes
// the ending.
TEST_F(LastRushLevel, AWinShowsTheGameEndingBeforeTheCompletePanel) {
    LevelManager& level = Level();
    Press(level.ModeInstructions, "BtnPlay");
    LevelManager::currentScoreCount = level.threeStarScore;
    level.RunCompleteRoutine();
    ASSERT_TRUE(harness.RunUntil([&] { return level.GameEnding->ActiveSelf(); }, 5.0));
    EXPECT_FALSE(level.CompletePanel->ActiveSelf());
    Press(level.GameEnding, "BtnContinue");
    EXPECT_TRUE(harness.RunUntil([&] { return level.CompletePanel->ActiveSelf() && level.ScoreAnim; }, 5.0));
    EXPECT_FALSE(level.GameEnding->ActiveSelf());
}

TEST_F(LastRushLevel, ALossShowsTheFailPanelAndNeverTheGameEnding) {
    LevelManager& level = Level();
    Press(level.ModeInstructions, "BtnPlay");
    level.RunFailedRoutine("TUp");
    ASSERT_TRUE(harness.RunUntil([&] { return level.FailPanel->ActiveSelf(); }, 5.0));
    // One more second is run after the fail panel appears, so that an ending panel arriving late
    // would still be caught.
    harness.RunFor(1.0);
    EXPECT_FALSE(level.GameEnding->ActiveSelf());
    EXPECT_TRUE(level.FailPanel->ActiveSelf());
}

}  // namespace
}  // namespace game
