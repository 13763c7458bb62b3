/*
 * Tests the catalogue's lookups and the two methods that change state. The lookups turn a mode
 * into its progress key, a map into its build index and a level list into bottle counts.
 * CheckIfAllLevelsUnlocked writes list lengths into the shared preferences, and ResolveTemplates
 * fills the catalogue's fields by name from a template library. The lists are built by hand, so no
 * data folder is read.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace keys = PreferenceKeys;

// Makes one level per number given. The name and map are the same throughout, because the tests
// using this look at the length of a list and the bottle counts in it.
std::vector<ModeDictionary> Levels(std::initializer_list<int> bottlesRanges) {
    std::vector<ModeDictionary> levels;
    for (const int bottles : bottlesRanges) {
        levels.push_back(ModeDictionary{"level", {}, bottles, GameMap::SY});
    }
    return levels;
}

TEST(PrefabManagerSOTest, ProgressKeyOfEachModeWithBonusMatchAndUnknownOnTheClassicKey) {
    // The keys are written out instead of taken from PreferenceKeys, so a changed spelling fails
    // here. Players' progress is stored under these exact strings, including "modeInfinte", and
    // would not be found under another. The two casts make values outside the named modes.
    const std::pair<GameMode, std::string_view> cases[] = {
        {GameMode::C, "modeClassicLevelsUnlocked"},
        {GameMode::R, "modeRushLevelsUnlocked"},
        {GameMode::B, "modeClassicLevelsUnlocked"},
        {GameMode::M, "modeClassicLevelsUnlocked"},
        {GameMode::F, "modeFloatLevelsUnlocked"},
        {GameMode::I, "modeInfinteLevelsUnlocked"},
        {static_cast<GameMode>(6), "modeClassicLevelsUnlocked"},
        {static_cast<GameMode>(-1), "modeClassicLevelsUnlocked"},
    };
    for (const auto& [mode, key] : cases) {
        EXPECT_EQ(PrefabManagerSO::getModeLevelsPrefsKey(mode), key) << static_cast<int>(mode);
    }
}

TEST(PrefabManagerSOTest, BottleDictionaryHoldsOnlyLevelsThatAddBottlesByLevelNumber) {
    PrefabManagerSO catalogue;
    // The 2 stands at index 6 and comes back under key 7, because levels are numbered from 1.
    catalogue.modeDictionaries = Levels({0, 0, 0, 0, 0, 0, 2, 0, 0});
    EXPECT_EQ(catalogue.GetBottleDictionary(), (std::map<int, int>{{7, 2}}));

    // A negative count is left out just like a 0. Using the same object again also shows that the
    // result follows the current list.
    catalogue.modeDictionaries = Levels({1, -3, 0, 4});
    EXPECT_EQ(catalogue.GetBottleDictionary(), (std::map<int, int>{{1, 1}, {4, 4}}));
}

TEST(PrefabManagerSOTest, BuildIndexOfEachMapIsItsValuePlusTwo) {
    EXPECT_EQ(PrefabManagerSO::GetBuildIndex(GameMap::Splash), 0);
    EXPECT_EQ(PrefabManagerSO::GetBuildIndex(GameMap::MainMenu), 1);
    EXPECT_EQ(PrefabManagerSO::GetBuildIndex(GameMap::SY), 2);
    EXPECT_EQ(PrefabManagerSO::GetBuildIndex(GameMap::TB), 5);
}

class UnlockAllLevelsTest : public ::testing::Test {
protected:
    UnlockAllLevelsTest() {
        // The three lengths differ, so a count taken from the wrong list shows up as a wrong
        // number.
        catalogue.modeDictionaries = Levels({0, 0, 0, 0, 0});
        catalogue.FloatingDictionaries = Levels({0, 0});
        catalogue.infiniteDictionaries = Levels({0, 0, 0});
    }
    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
    PrefabManagerSO catalogue;
};

TEST_F(UnlockAllLevelsTest, WithThePurchaseEveryPlayableListIsMarkedFinished) {
    prefs().SetInt(keys::pk_UnlockLevels, 1);
    prefs().SetInt(keys::pk_modeClassicLevelsUnlocked, 2);
    catalogue.CheckIfAllLevelsUnlocked();
    EXPECT_EQ(prefs().GetInt(keys::pk_modeClassicLevelsUnlocked), 5);
    // The rush mode has no list of its own in this fixture; its progress is set to the length of
    // the classic list, 5.
    EXPECT_EQ(prefs().GetInt(keys::pk_modeRushLevelsUnlocked), 5);
    EXPECT_EQ(prefs().GetInt(keys::pk_modeFloatLevelsUnlocked), 2);
    EXPECT_EQ(prefs().GetInt(keys::pk_modeInfinteLevelsUnlocked), 3);
}

TEST_F(UnlockAllLevelsTest, WithoutThePurchaseProgressIsLeftAlone) {
    // Just the value 1 counts as the purchase, so 2 has to behave like 0.
    for (const int flag : {0, 2}) {
        // Clears what the previous pass stored, so the HasKey checks see this pass alone.
        prefs().DeleteAll();
        prefs().SetInt(keys::pk_UnlockLevels, flag);
        prefs().SetInt(keys::pk_modeClassicLevelsUnlocked, 2);
        catalogue.CheckIfAllLevelsUnlocked();
        EXPECT_EQ(prefs().GetInt(keys::pk_modeClassicLevelsUnlocked), 2) << flag;
        // Checks that the key is absent, since a stored 0 would also be a write.
        EXPECT_FALSE(prefs().HasKey(keys::pk_modeRushLevelsUnlocked)) << flag;
        EXPECT_FALSE(prefs().HasKey(keys::pk_modeFloatLevelsUnlocked)) << flag;
    }
}

TEST(PrefabManagerSOResolveTest, RegisteredNamesFillPanelFieldsAndLevelsOthersStayEmpty) {
    testsupport::SceneHarness harness;
    engine::TemplateLibrary library;
    // Just two names are registered. LevelFail_UIP and classic_01 are missing from the library on
    // purpose, to show that an unknown name leaves its field empty and does not disturb the
    // others.
    library.Register(engine::Template("LevelPause_UIP", [](engine::GameObject&) {}));
    library.Register(engine::Template("classic_02", [](engine::GameObject&) {}));
    PrefabManagerSO catalogue;
    catalogue.modeDictionaries = {ModeDictionary{"classic_01", {}, 0, GameMap::SY},
                                  ModeDictionary{"classic_02", {}, 0, GameMap::SR}};
    catalogue.ResolveTemplates(library);
    EXPECT_EQ(catalogue.LevelPause_UIP.Name(), "LevelPause_UIP");
    EXPECT_FALSE(catalogue.LevelFail_UIP);
    EXPECT_FALSE(catalogue.modeDictionaries[0].modeLevel);
    EXPECT_EQ(catalogue.modeDictionaries[1].modeLevel.Name(), "classic_02");
}

}  // namespace
}  // namespace game
