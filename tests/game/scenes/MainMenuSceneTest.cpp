/*
 * Runs the game from the splash scene into the menu and checks the coins shown there and what the
 * mode and level buttons start. Each run loads the shipped data, registers the scenes and stores
 * the coins before Boot, then waits for scene 1 to become active and gives it a frame before
 * reading its objects. A click is simulated by raising the button's onClick, after which the
 * chosen mode and level are read from TopCanvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

TEST(MainMenuSceneTest, EachModesButtonStartsItsFirstLevelOnThatLevelsMap) {
    struct Case {
        std::string button;
        GameMode mode;
    };
    for (const Case& c :
         {Case{"ModeRUSH", GameMode::R}, Case{"ModeBONUS", GameMode::B}, Case{"ModeFLOATING", GameMode::F},
          Case{"ModeINFINITE", GameMode::I}, Case{"ModeMATCH", GameMode::M}, Case{"Level3", GameMode::C}}) {
        SCOPED_TRACE(c.button);
        // A new harness for each button, so that the mode, level and scene left by one case cannot
        // make the next one pass.
        testsupport::SceneHarness harness;
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        SetUpGame(harness.Runtime().Scenes());
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_GameScore, 890);
        harness.Boot(GetBuildIndex(GameMap::Splash));
        // The splash moves on by itself, so the test waits up to ten seconds of game time for it
        // and stops here if it never does.
        ASSERT_TRUE(harness.RunUntil([&] { return harness.Runtime().Scenes().ActiveSceneIndex() == 1; }, 10.0));
        harness.Frame();
        EXPECT_EQ(harness.Find("Coins")->GetComponent<engine::Text>()->GetText(), "<sprite name=coin> 890");

        harness.Find(c.button)->GetComponent<engine::Button>()->onClick.Raise();
        const int level = c.mode == GameMode::C ? 3 : 1;
        const auto& levels = GameData::Current().catalogue.LevelsOf(c.mode);
        // Levels count from 1 but the list from 0, so Level3 looks up entry 2 and the mode buttons
        // entry 0.
        const int scene = PrefabManagerSO::GetBuildIndex(levels[static_cast<std::size_t>(level - 1)].mapIndex);
        EXPECT_TRUE(harness.RunUntil([&] { return harness.Runtime().Scenes().ActiveSceneIndex() == scene; }, 2.0));
        EXPECT_EQ(TopCanvas::gameMode.Get(), c.mode);
        EXPECT_EQ(TopCanvas::LevelIndex.Get(), level);
        if (c.mode == GameMode::M) {
            EXPECT_EQ(InstanceOf<TopCanvas>()->MatchDifficulty(), 1) << "a match is played against a medium rival";
        }
    }
}

// A save edited to hold negative coins shows, and from then on holds, none.
TEST(MainMenuSceneTest, NegativeCoinsShowAndAreStoredAsNone) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    SetUpGame(harness.Runtime().Scenes());
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_GameScore, -5);
    harness.Boot(GetBuildIndex(GameMap::Splash));
    ASSERT_TRUE(harness.RunUntil([&] { return harness.Runtime().Scenes().ActiveSceneIndex() == 1; }, 10.0));
    harness.Frame();
    EXPECT_EQ(harness.Find("Coins")->GetComponent<engine::Text>()->GetText(), "<sprite name=coin> 0");
    // The stored value is checked as well, as a menu that only hid the minus would leave -5 in the
    // save.
    EXPECT_EQ(engine::Preferences::Get().GetInt(PreferenceKeys::pk_GameScore), 0);
}

}  // namespace
}  // namespace game
