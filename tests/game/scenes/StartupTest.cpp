/*
 * Boots the game's scenes in a harness and steps their clock to check the start-up sequence, the
 * defaults it writes to the preferences and the way back to it from other scenes. The fixture
 * applies the shipped tuning and sets up the scene list before a test boots anything. The checks
 * then read the session root and the preferences, both reached through global accessors and both
 * outliving a scene change.
 */
#include <gtest/gtest.h>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/core/Version.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

namespace keys = PreferenceKeys;

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        testing::UseShippedTuning();
        SetUpGame(harness.Runtime().Scenes());
    }
    testsupport::SceneHarness harness;
    engine::LogCapture log;
};

TEST_F(StartupTest, StartUpShowsTheVersionThenTheLoadingPanelThenTheMenu) {
    harness.Boot(GetBuildIndex(GameMap::Splash));
    harness.Frame();
    EXPECT_TRUE(TopCanvas::hasGameStarted.Get());
    EXPECT_EQ(harness.Find("Version")->GetComponent<engine::Text>()->GetText(), "VERSION. " + ApplicationVersion());

    harness.RunFor(4.4);
    // The pointer is used again after the scene change, so it relies on the session root surviving
    // that change.
    engine::GameObject* panel = InstanceOf<TopCanvas>()->LoadingPanel;
    EXPECT_FALSE(panel->ActiveSelf());
    // The two runs bracket the panel's appearance: hidden about 4.4 s in, shown by about 4.6 s.
    harness.RunFor(0.2);
    EXPECT_TRUE(panel->ActiveSelf());

    ASSERT_TRUE(harness.RunUntil([&] { return harness.Runtime().Scenes().ActiveSceneIndex() == 1; }, 5.0));
    EXPECT_EQ(log.Lines().front(), "Scene 0 (Splash) loaded at 0.00s");
    EXPECT_TRUE(log.Contains("Scene 1 (MainMenu) loaded at 7.50s"));
    ASSERT_TRUE(InstanceOf<TopCanvas>() != nullptr) << "the session root lives on in the menu";
    EXPECT_TRUE(panel->ActiveSelf()) << "the loading panel covers the scene change";
    harness.RunFor(4.0);
    EXPECT_FALSE(panel->ActiveSelf());

    auto& prefs = engine::Preferences::Get();
    EXPECT_EQ(prefs.GetFloat(keys::pk_BGMVolume), 1.0f);
    EXPECT_EQ(prefs.GetFloat(keys::pk_SoundVolume), 1.0f);
    EXPECT_EQ(prefs.GetInt(keys::pk_TutorialComplete), 1);
    EXPECT_FALSE(MainMenuAutonomousStatics::TutorialRound.Get())
        << "the root writes the flag before the start-up reads it";
}

TEST_F(StartupTest, ScenesOpenedWithoutTheStartUpSendThePlayerBack) {
    for (int scene = 1; scene <= 5; ++scene) {
        // A harness of its own for each scene keeps scene 3 from finding a session that scene 2
        // already started.
        testsupport::SceneHarness fresh;
        SetUpGame(fresh.Runtime().Scenes());
        fresh.Boot(scene);
        fresh.Frame();
        EXPECT_EQ(fresh.Runtime().Scenes().ActiveSceneIndex(), 0) << "scene " << scene;
    }
}

TEST_F(StartupTest, AFullResetWritesTheDefaultsAgainOnTheNextStart) {
    harness.Boot(GetBuildIndex(GameMap::Splash));
    ASSERT_TRUE(harness.RunUntil(
        [&] { return harness.Runtime().Scenes().ActiveSceneIndex() == GetBuildIndex(GameMap::MainMenu); }, 10.0));
    auto& prefs = engine::Preferences::Get();
    // With a score stored first, the missing key later shows both that the reset removed it and
    // that the start-up does not write one back.
    prefs.SetInt(std::string(keys::pk_GameScore), 500);
    prefs.DeleteAll();
    engine::LoadScene(GetBuildIndex(GameMap::Splash));
    harness.Frames(2);
    EXPECT_FALSE(prefs.HasKey(keys::pk_GameScore));
    EXPECT_EQ(prefs.GetFloat(keys::pk_BGMVolume), 1.0f);
    EXPECT_EQ(prefs.GetInt(keys::pk_TutorialComplete), 1);
    int sessionRoots = 0;
    // The first session root survives into the menu, so reloading the first scene could leave two;
    // the loop counts those among the current roots.
    for (const auto& root : harness.Runtime().Roots()) {
        sessionRoots += root->GetComponent<TopCanvas>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(sessionRoots, 1) << "the start-up scene's copy of the session root removed itself";
}

}  // namespace
}  // namespace game
