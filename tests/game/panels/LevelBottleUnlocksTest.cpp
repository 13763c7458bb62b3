/*
 * Checks how the results part of a finished level announces newly opened bottles. Catalogue fills
 * the shared game data with numbered models and says which levels bring bottles; each test then
 * sets the level and the stored progress, places the results panel and runs a frame, in which the
 * panel does its work. The outcome is read from the stored bottle count, the copies found by
 * PlacedBottles and the progress picture. These settings have to be in place before the panel is,
 * because the panel reads them for itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/PreferenceKeys.h"
#include "game/panels/level/Spinner.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using testing::PanelScene;

// A catalogue of `models` bottle models named by their number, and classic levels 1 … `levels` of which the
// levels in `stages` open up bottles.
void Catalogue(int models, int levels, const std::map<int, int>& stages) {
    auto& catalogue = GameData::Current().catalogue;
    catalogue.PrefabsBottles.clear();
    for (int i = 0; i < models; ++i) {
        // The builder adds nothing to the object, since the tests tell models apart by name alone.
        catalogue.PrefabsBottles.emplace_back("bottle " + std::to_string(i), [](engine::GameObject&) {});
    }
    catalogue.modeDictionaries.resize(static_cast<std::size_t>(levels));
    for (const auto& [level, bottles] : stages) {
        // Level 1 sits at index 0, so level 10 writes entry 9. Levels in `stages` must lie within
        // 1 … `levels`, as the index is not checked.
        catalogue.modeDictionaries[static_cast<std::size_t>(level - 1)].bottlesRange = bottles;
    }
}

// The bottle copies on the results part's stage, in the order they were placed.
std::vector<engine::GameObject*> PlacedBottles(const LevelManagerReferences& refs) {
    std::vector<engine::GameObject*> bottles;
    engine::GameObject* stage = refs.unlockedBottlePlace->Parent();
    for (int i = 0; i < stage->ChildCount(); ++i) {
        engine::GameObject* child = stage->GetChild(i);
        // The marker object shares the stage with the copies and is left out. Having a Spinner
        // tells a bottle from the other children, such as scenery.
        if (child != refs.unlockedBottlePlace && child->GetComponent<Spinner>() != nullptr) {
            bottles.push_back(child);
        }
    }
    return bottles;
}

TEST(LevelBottleUnlocks, FinishingAStageLevelShowsTheNewBottlesSideBySide) {
    PanelScene scene(GameMode::C);
    // Seven bottles came with level 3; the level just finished for the first time, 10, brings two more.
    Catalogue(15, 10, {{3, 7}, {10, 2}});
    TopCanvas::LevelIndex = 10;
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, 10);
    prefs.SetInt(pk::pk_BottlesAvailable, 7);
    LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelResults_UIP"));
    // Still hidden right after placing; the announcement comes with the first frame.
    EXPECT_FALSE(refs->UnlockedBottleContainer->ActiveSelf());
    scene.harness.Frame();

    // The total is summed over the stages up to the progress: 7 from level 3 and 2 from level 10
    // make 9. The stored 7 is lower, so two bottles are new.
    EXPECT_EQ(prefs.GetInt(pk::pk_BottlesAvailable), 9);
    EXPECT_TRUE(refs->UnlockedBottleContainer->ActiveSelf());
    const std::vector<engine::GameObject*> bottles = PlacedBottles(*refs);
    ASSERT_EQ(bottles.size(), 2u);
    // The copies count down from the new total, so the highest number stands at the marker and the
    // next one beside it.
    EXPECT_EQ(bottles[0]->Name(), "bottle 9");
    EXPECT_EQ(bottles[1]->Name(), "bottle 8");
    const engine::Vector3 first = bottles[0]->GetTransform().Position();
    const engine::Vector3 second = bottles[1]->GetTransform().Position();
    EXPECT_FLOAT_EQ(first.x, refs->unlockedBottlePlace->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(second.x, first.x - 30.0f);
    EXPECT_FLOAT_EQ(second.y, first.y);
    // A copy takes over the marker's scale and layer; on another layer it might not be drawn with
    // the rest of the stage.
    EXPECT_EQ(bottles[0]->GetTransform().LocalScale().x, refs->unlockedBottlePlace->GetTransform().LocalScale().x);
    EXPECT_EQ(bottles[0]->Layer(), refs->unlockedBottlePlace->Layer());
    // Each bottle stands on a pedestal of its own, as far to the left as the bottle.
    EXPECT_FLOAT_EQ(refs->newBottleCube->GetTransform().Position().x,
                    refs->bottleCube->GetTransform().Position().x - 30.0f);
    EXPECT_TRUE(refs->newBottleCube->ActiveSelf());
}

TEST(LevelBottleUnlocks, InsideAStageTheProgressPictureFillsFromTheLevelBeforeTowardsThisOne) {
    PanelScene scene(GameMode::C);
    Catalogue(15, 10, {{5, 1}, {10, 2}});
    TopCanvas::LevelIndex = 7;
    engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, 7);
    LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelResults_UIP"));
    scene.harness.Frame();
    EXPECT_TRUE(refs->nextBottleFilled->ActiveSelf());
    // The stage runs from level 5 to level 10, five steps. Level 6 had finished one of them, 1 / 5
    // = 0.2, and level 7 makes it 2 / 5 = 0.4.
    EXPECT_NEAR(refs->nextBottleFillAmount->FillAmount(), 0.2f, 1e-5f);
    EXPECT_NEAR(refs->nextFillAmount, 0.4f, 1e-5f);
    EXPECT_FALSE(refs->UnlockedBottleContainer->ActiveSelf());
    scene.harness.RunFor(3.0);
    EXPECT_NEAR(refs->nextBottleFillAmount->FillAmount(), 0.4f, 0.011f);
    // The filling repeats by a timed call, which has to end once the target is reached.
    EXPECT_FALSE(refs->IsInvoking("ShowBottleFilling"));
}

TEST(LevelBottleUnlocks, AReplayOfAFinishedLevelAnnouncesNoBottlesAndLeavesTheCountAsTheProgressSays) {
    // Level 10 is the closer case: level and progress match a first finish, and what marks it as a
    // replay is that the stored count has already reached the total.
    for (const int replayed : {5, 10}) {
        SCOPED_TRACE(replayed);
        PanelScene scene(GameMode::C);
        Catalogue(15, 10, {{5, 1}, {10, 2}});
        TopCanvas::LevelIndex = replayed;
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, 10);
        // As the level's start stores it for a progress of 10.
        prefs.SetInt(pk::pk_BottlesAvailable, 3);
        LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelResults_UIP"));
        scene.harness.Frame();
        EXPECT_EQ(prefs.GetInt(pk::pk_BottlesAvailable), 3);
        EXPECT_TRUE(PlacedBottles(*refs).empty());
        EXPECT_FALSE(refs->UnlockedBottleContainer->ActiveSelf());
    }
}

TEST(LevelBottleUnlocks, NothingOpensUpOnceEveryOrdinaryBottleIsAvailableOrOutsideTheModesThatUnlock) {
    struct Case {
        GameMode mode;
        int available;
    };
    // In the first case all ordinary bottles are already available, although the catalogue holds
    // 15 models. In the second the count could still grow, but the mode does not unlock bottles.
    for (const Case& c : {Case{GameMode::C, 10}, Case{GameMode::F, 7}}) {
        SCOPED_TRACE(std::string(ToString(c.mode)));
        PanelScene scene(c.mode);
        Catalogue(15, 10, {{10, 2}});
        TopCanvas::LevelIndex = 10;
        auto& prefs = engine::Preferences::Get();
        // Progress is stored under the mode's own key, so level 10 counts as just reached in both
        // cases.
        prefs.SetInt(PrefabManagerSO::getModeLevelsPrefsKey(c.mode), 10);
        prefs.SetInt(pk::pk_BottlesAvailable, c.available);
        LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelResults_UIP"));
        scene.harness.Frame();
        EXPECT_EQ(prefs.GetInt(pk::pk_BottlesAvailable), c.available);
        EXPECT_TRUE(PlacedBottles(*refs).empty());
    }
}

TEST(LevelBottleUnlocks, ABottleNumberPastTheCatalogueShowsItsLastModelAndSaysSo) {
    // Set up ahead of the scene so that messages logged while the panel works are caught.
    engine::LogCapture log;
    PanelScene scene(GameMode::C);
    Catalogue(6, 10, {{10, 8}});
    TopCanvas::LevelIndex = 10;
    engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, 10);
    LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelResults_UIP"));
    scene.harness.Frame();
    const std::vector<engine::GameObject*> bottles = PlacedBottles(*refs);
    // Eight bottles are new but there are six models, 0 to 5. The numbers run 8, 7, 6, 5, 4 and so
    // on; the first three are past the end and fall back to model 5, the fourth is model 5 itself,
    // and the fifth is model 4.
    ASSERT_EQ(bottles.size(), 8u);
    EXPECT_EQ(bottles[0]->Name(), "bottle 5");
    EXPECT_EQ(bottles[3]->Name(), "bottle 5");
    EXPECT_EQ(bottles[4]->Name(), "bottle 4");
    EXPECT_TRUE(log.Contains("headsUp: "));
}

}  // namespace
}  // namespace game
