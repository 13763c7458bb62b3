/*
 * Checks how LevelManager leaves, pauses and resumes a level: which scene it loads, how long that
 * takes and which statics or preferences it leaves for the menu. The tests use a small LevelScene
 * instead of a shipped map; those about leaving register empty scenes, call the manager directly
 * and watch the active scene index. Because much of the state is static, each table row builds its
 * own LevelScene and then sets the statics that it needs. The remaining tests cover the loading
 * tips and the wait for a freshly placed panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/PanelHandshake.h"
#include "game/services/RemoteServerAds.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using testing::LevelScene;

// Empty scenes under every build index, so a load can be watched without building a map.
void RegisterEmptyScenes(LevelScene& scene) {
    // Indices 0 to 5 are all filled, so a load of the wrong scene still succeeds and shows up as a
    // wrong number instead of a timeout.
    for (int index = 0; index <= 5; ++index) {
        scene.harness.Runtime().Scenes().Register(index, "Scene" + std::to_string(index), [] {});
    }
}

// The negative defaults mean that no scene was loaded; the rematch test relies on `after` staying
// below zero in that case.
struct Load {
    int scene = -1;
    double after = -1.0;
};

// Runs frames until a scene has loaded; which one, and how long after `start` it came.
// The test scenes start with none loaded, so any load shows.
Load WaitForLoad(LevelScene& scene, double start) {
    // The wait ends after 5 seconds, well beyond the longest expected delay of 2.0. The time is
    // read after the frame that loaded, hence the tolerance of 0.05 in the callers.
    engine::SceneManager& scenes = scene.harness.Runtime().Scenes();
    if (!scene.harness.RunUntil([&] { return scenes.ActiveSceneIndex() >= 0; }, 5.0)) {
        return {};
    }
    return {scenes.ActiveSceneIndex(), scene.harness.Now() - start};
}

void MapLevelsTo(std::vector<ModeDictionary>& levels, int count, GameMap map) {
    // New entries are copies of the first one, so the list must not be empty. A count below the
    // current size cuts the list instead.
    levels.resize(static_cast<std::size_t>(count), levels.front());
    for (ModeDictionary& level : levels) {
        level.mapIndex = map;
    }
}

// With a further level in the list the map decides the scene: TC gives 4 and SR gives 3. After the
// last level, and in modes I, B and M, scene 1 is loaded instead.
TEST(LevelNavigation, TheNextLevelLoadsItsSceneByModeAndNumber) {
    struct Case {
        GameMode mode;
        int level;
        int scene;
        double delay;
    };
    const std::vector<Case> cases = {
        {GameMode::C, 3, 4, 1.5}, {GameMode::R, 9, 4, 2.0}, {GameMode::C, 15, 1, 1.5}, {GameMode::F, 1, 3, 0.0},
        {GameMode::F, 2, 1, 1.5}, {GameMode::I, 1, 1, 1.5}, {GameMode::B, 1, 1, 1.5},  {GameMode::M, 1, 1, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " level " + std::to_string(c.level));
        LevelScene scene(c.mode);
        RegisterEmptyScenes(scene);
        auto& catalogue = GameData::Current().catalogue;
        // The list sizes decide which level is last: 15 classic entries make C 15 the end, while R
        // 9 still has a successor. The two floating entries do the same for F 2.
        MapLevelsTo(catalogue.modeDictionaries, 15, GameMap::TC);
        MapLevelsTo(catalogue.FloatingDictionaries, 2, GameMap::SR);
        TopCanvas::LevelIndex = c.level;
        // Read before the call, so the measured time includes the whole delay that the manager
        // adds.
        const double start = scene.harness.Now();
        scene.manager->SetNextLevel(false);
        const Load load = WaitForLoad(scene, start);
        // The level number goes up even when no further level exists: C 15 leaves 16 behind
        // although scene 1 is loaded.
        EXPECT_EQ(TopCanvas::LevelIndex, c.level + 1);
        EXPECT_EQ(load.scene, c.scene);
        EXPECT_NEAR(load.after, c.delay, 0.05);
    }
}

// A restart keeps the level number and takes its scene from TopCanvas::gameMap, so no catalogue
// entry is prepared. TB leads to scene 5 and TC to scene 4.
TEST(LevelNavigation, RestartLoadsTheLevelsOwnMapSoonerForEarlyLevels) {
    struct Case {
        int level;
        GameMap map;
        int scene;
        double delay;
    };
    for (const Case& c : {Case{7, GameMap::TB, 5, 1.5}, Case{14, GameMap::TC, 4, 2.0}}) {
        SCOPED_TRACE(c.level);
        LevelScene scene(GameMode::C);
        RegisterEmptyScenes(scene);
        TopCanvas::LevelIndex = c.level;
        TopCanvas::gameMap = c.map;
        // Starts from almost frozen time. Restart has to put the scale back to 1, otherwise a wait
        // of 1.5 seconds in game time would last 1500 real seconds.
        engine::Time::SetTimeScale(0.001f);
        const double start = scene.harness.Now();
        scene.manager->Restart();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        const Load load = WaitForLoad(scene, start);
        EXPECT_EQ(load.scene, c.scene);
        EXPECT_NEAR(load.after, c.delay, 0.05);
    }
}

// The flags tell the menu where to go, and at most one destination applies, except that the
// matches panel also needs mode selection.
TEST(LevelNavigation, HomeTellsTheMenuWhichPanelToReopen) {
    enum class Way { Home, Inventory, Matches };
    struct Case {
        GameMode mode;
        Way way;
        bool tutorial;
        bool level;
        bool modeSel;
        bool gun;
        bool matches;
    };
    // The same mode can lead to different flags: C normally reopens level selection, but during
    // the tutorial round it sets none of the four. M depends on which of the three exits was
    // taken.
    const std::vector<Case> cases = {
        {GameMode::C, Way::Home, false, true, false, false, false},
        {GameMode::R, Way::Home, false, true, false, false, false},
        {GameMode::C, Way::Home, true, false, false, false, false},
        {GameMode::B, Way::Home, false, false, false, false, false},
        {GameMode::M, Way::Home, false, false, true, false, false},
        {GameMode::M, Way::Inventory, false, false, false, true, false},
        {GameMode::M, Way::Matches, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " way " + std::to_string(static_cast<int>(c.way)));
        LevelScene scene(c.mode);
        RegisterEmptyScenes(scene);
        MainMenuAutonomousStatics::TutorialRound = c.tutorial;
        TopCanvas::LevelIndex = 4;
        switch (c.way) {
            case Way::Home:
                scene.manager->Home();
                break;
            case Way::Inventory:
                scene.manager->GoToInventory();
                break;
            case Way::Matches:
                scene.manager->GoToMultiPlayerMatches();
                break;
        }
        // This flag is set by all three exits, unlike the four below, which depend on the row.
        EXPECT_TRUE(MainMenuControlStatics::islevelselect);
        EXPECT_EQ(MainMenuControlStatics::toLevelSelection, c.level);
        EXPECT_EQ(MainMenuControlStatics::toModeSelection, c.modeSel);
        EXPECT_EQ(MainMenuControlStatics::toGunSelection, c.gun);
        EXPECT_EQ(MainMenuControlStatics::toMultiPlayerMatches, c.matches);
        EXPECT_EQ(WaitForLoad(scene, scene.harness.Now()).scene, 1);
    }
}

// The expert match costs the last fee, 500. With 500 coins the balance drops to 0 and the match
// restarts; with 499 nothing is taken and the notice appears. With the expert flag off, 900 coins
// stay untouched and nothing happens.
TEST(LevelNavigation, TheRematchChargesItsFeeOnlyWhenThePlayerCanPay) {
    struct Case {
        int coins;
        bool expert;
        int coinsAfter;
        bool restarts;
        bool notEnough;
    };
    for (const Case& c :
         {Case{500, true, 0, true, false}, Case{499, true, 499, false, true}, Case{900, false, 900, false, false}}) {
        SCOPED_TRACE(c.coins);
        LevelScene scene(GameMode::M);
        RegisterEmptyScenes(scene);
        auto* root = engine::GameObject::Create("TopCanvas")->AddComponent<TopCanvas>();
        root->MultiPlayerMatchFee = {100, 200, 300, 500};
        root->isExpertMatch = c.expert;
        // Gives the new TopCanvas a frame to start before the manager needs its fees and match
        // flag.
        scene.harness.Frame();
        scene.manager->NotEnoughCoins = engine::GameObject::Create("NotEnoughCoins");
        // Hidden at first, so that finding it active later proves the manager showed it.
        scene.manager->NotEnoughCoins->SetActive(false);
        engine::Preferences::Get().SetInt(pk::pk_GameScore, c.coins);
        scene.manager->ReMatchMultiPlayer();
        EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), c.coinsAfter);
        EXPECT_EQ(scene.manager->NotEnoughCoins->ActiveSelf(), c.notEnough);
        // A row without a restart waits the full 5 seconds and gets -1, so the comparison turns
        // the time into a plain yes or no.
        EXPECT_EQ(WaitForLoad(scene, scene.harness.Now()).after >= 0.0, c.restarts);
    }
}

// Pausing stops the countdown through TimerStart and leaves the time scale at 1. In M the panel
// opens as well, but the timer keeps running and IsPaused stays false.
TEST(LevelNavigation, PauseHoldsTheCountdownButNotTimeAndAMatchGoesOn) {
    for (const GameMode mode : {GameMode::R, GameMode::M}) {
        SCOPED_TRACE(ToString(mode));
        LevelScene scene(mode);
        scene.manager->PausePanel = engine::GameObject::Create("PausePanel");
        scene.manager->PausePanel->SetActive(false);
        scene.Play();
        scene.manager->Pause(false);
        EXPECT_TRUE(scene.manager->PausePanel->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(LevelControl::TimerStart.Get(), mode == GameMode::M);
        EXPECT_EQ(scene.manager->IsPaused, mode != GameMode::M);

        // The same end state is required in both modes, though in M the timer had never stopped.
        scene.manager->Resume(false);
        EXPECT_FALSE(scene.manager->PausePanel->ActiveSelf());
        EXPECT_TRUE(LevelControl::TimerStart);
    }
}

TEST(LevelNavigation, TheAutoShootVideoResumesTheLevelItPausedWithNoPausePanelLeftOver) {
    // A bottle to fire at, or the switch would not offer the video at all.
    LevelScene scene(GameMode::C, [](LevelControl&, engine::GameObject& root) {
        TargetPlan bottle;
        bottle.kind = TargetKind::Bottle;
        BuildTarget(bottle, &root);
    });
    scene.manager->PausePanel = engine::GameObject::Create("PausePanel");
    scene.manager->PausePanel->SetActive(false);
    scene.Play();
    // With the counter at 0, turning the switch on pauses the level and opens the pause panel, as
    // the next checks show.
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_AutoShootCounter, 0);
    scene.manager->AutoShootToggleBtn(true);
    ASSERT_TRUE(scene.manager->IsPaused);
    ASSERT_TRUE(scene.manager->PausePanel->ActiveSelf());

    // The reward is delivered directly, without an ad. It has to undo the pause as well as turn
    // auto shoot on, since nobody presses the resume button here.
    scene.manager->ExtraVideoReward(RewardedVideo::AutoShootPowerUp);
    EXPECT_FALSE(scene.manager->IsPaused);
    EXPECT_FALSE(scene.manager->PausePanel->ActiveSelf());
    EXPECT_TRUE(scene.manager->isAutoShootOn);
    // The player can pause again as ever.
    scene.manager->Pause(false);
    EXPECT_TRUE(scene.manager->PausePanel->ActiveSelf());
}

// The argument tells who pauses: true for the game, false for the player. The player's pauses take
// the count from 0 to 1 and back to 0, and no resume is needed between them.
TEST(LevelNavigation, WithTheSwitchOnEverySecondPauseByThePlayerCounts) {
    LevelScene scene(GameMode::C);
    RemoteServerAds::ConfigAd = true;
    scene.Play();
    scene.manager->Pause(true);
    EXPECT_EQ(scene.manager->PauseCount, 0) << "a pause the game makes itself is not counted";
    scene.manager->Pause(false);
    EXPECT_EQ(scene.manager->PauseCount, 1);
    scene.manager->Pause(false);
    EXPECT_EQ(scene.manager->PauseCount, 0);
}

// Each call shows the current tip and moves on by one until the end: with three tips, calls one to
// three show them in turn and calls four and five repeat the last.
TEST(LevelNavigation, LoadingTipsAdvanceAndStayOnTheLast) {
    LevelScene scene(GameMode::C);
    auto* root = engine::GameObject::Create("TopCanvas")->AddComponent<TopCanvas>();
    root->loadingTips = engine::GameObject::Create("Tip")->AddComponent<engine::Text>();
    scene.manager->loadingTips = {"zero", "one", "two"};
    scene.harness.Frame();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        scene.manager->ShowTipsOnLoading();
        shown.push_back(root->loadingTips->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"zero", "one", "two", "two", "two"}));
}

// Waits like the level does before it raises an event for a freshly placed panel.
class HandshakeWaiter : public engine::Component {
public:
    engine::GameObject* container = nullptr;
    bool passed = false;

    // Runs as a coroutine of this component. `container` must be set before it starts, and
    // `passed` turns true only after the handshake has let go.
    engine::Routine Wait() {
        co_await PanelHandshake(container);
        passed = true;
    }
};

// The two conditions are broken one after the other, so that each is seen to hold the waiter back
// without the other.
TEST(LevelNavigation, TheHandshakeWaitsForExactlyOnePanelAndNobodySubscribing) {
    testsupport::SceneHarness harness;
    engine::GameObject* container = engine::GameObject::Create("Container");
    engine::GameObject::Create("PanelA", container);
    engine::GameObject* second = engine::GameObject::Create("PanelB", container);
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<HandshakeWaiter>();
    waiter->container = container;
    waiter->StartCoroutine(waiter->Wait());
    harness.Frames(5);
    EXPECT_FALSE(waiter->passed) << "two children never count as the placed panel";

    // Raised before the second panel goes. In the opposite order there could be a moment with one
    // child and no subscriber, and the waiter would pass too early.
    LevelManager::isSubscribingEvents = true;
    engine::Destroy(second);
    harness.Frames(5);
    EXPECT_FALSE(waiter->passed) << "a panel is still subscribing";

    LevelManager::isSubscribingEvents = false;
    harness.Frames(2);
    EXPECT_TRUE(waiter->passed);
}

// The guided first run leads to level 1: a win there ends it on the way out, for good; a win of any other level (a
// run from an older save, a level opened by the store) leaves it running.
TEST(LevelNavigation, OnlyAWinOfLevelOneEndsTheGuidedFirstRun) {
    // `ends` tells whether the win finishes the guided run: true for level 1, false for 2 and 12.
    struct Case {
        int level;
        bool ends;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{12, false}}) {
        SCOPED_TRACE(c.level);
        LevelScene scene(GameMode::C);
        RegisterEmptyScenes(scene);
        MainMenuAutonomousStatics::TutorialRound = true;
        TopCanvas::LevelIndex = c.level;
        LevelManager::currentScoreCount = 300;
        // The win is run directly, and the two seconds after it let its sequence play before the
        // flags are read.
        scene.manager->RunCompleteRoutine("won");
        scene.harness.RunFor(2.0);
        EXPECT_TRUE(MainMenuAutonomousStatics::TutorialRound.Get()) << "the complete panel still shows its done button";
        // The run ends in two steps. For level 1 the preference is written with the win, while the
        // live flag stays true until Home clears it.
        EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_TutorialComplete) == 1, c.ends) << "saved as it is won";
        scene.manager->Home();
        EXPECT_EQ(MainMenuAutonomousStatics::TutorialRound.Get(), !c.ends);
        EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_TutorialComplete) == 1, c.ends);
    }
}

}  // namespace
}  // namespace game
