#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneHarness.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/catalogue/GameData.h"
#include "game/core/GameMode.h"
#include "game/core/PreferenceKeys.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

// What the save selects and owns, and the gun the level hands over, which the result line names last.
struct HandOver {
    int selected;
    bool owned;
    const char* gun;
};

class LevelGunHandOver : public ::testing::TestWithParam<HandOver> {};

TEST_P(LevelGunHandOver, TheBotWinsClassicLevelOneWithThreeStarsWithTheGunTheSaveHandsOver) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(PreferenceKeys::pk_GunNo, GetParam().selected);
    if (GetParam().owned) {
        prefs.SetInt(PreferenceKeys::GunOwnershipKey(GetParam().selected), GetParam().selected);
    }
    SetUpGame(harness.Runtime().Scenes());
    AutoplayBot* bot = AutoplayBot::Launch(GameMode::C, 1, 1, AutoplayBot::Route::Direct);
    harness.Boot(GetBuildIndex(GameMap::Splash));
    ASSERT_TRUE(harness.RunUntil([] { return AutoplayBot::Finished.Get(); }, 120.0));
    ASSERT_EQ(bot->results.size(), 1u);
    EXPECT_THAT(bot->results[0], ::testing::StartsWith("RESULT mode=C level=1 outcome=won stars=3 score="));
    // Three stars on level 1 pay 1 x 30 + 400.
    EXPECT_THAT(bot->results[0], ::testing::HasSubstr("coins=+430 time="));
    EXPECT_THAT(bot->results[0], ::testing::EndsWith(std::string("s gun=") + GetParam().gun));
}

INSTANTIATE_TEST_SUITE_P(Guns, LevelGunHandOver,
                         ::testing::Values(HandOver{0, false, "Pistol"}, HandOver{1, true, "Revolver"},
                                           HandOver{7, false, "Pistol"}),
                         [](const auto& info) {
                             return "Selected" + std::to_string(info.param.selected) +
                                    (info.param.owned ? "Owned" : "NotOwned");
                         });

}  // namespace
}  // namespace game

namespace game {
namespace {

// Every shipped level must be winnable with three stars by the bot; a match,
// which pays no stars, must be won against its rival.
TEST(AutoplayLevelTest, TheBotWinsEveryShippedLevelWithThreeStars) {
    struct Run {
        GameMode mode;
        int levels;
    };
    engine::DataProblems loadProblems;
    const GameData shipped = GameData::Load(SHARPSHOT_DATA_DIR, loadProblems);
    const auto& catalogue = shipped.catalogue;
    const Run runs[] = {
        {GameMode::C, static_cast<int>(catalogue.modeDictionaries.size())},
        {GameMode::R, static_cast<int>(catalogue.modeDictionaries.size())},
        {GameMode::B, static_cast<int>(catalogue.bonusDictionaries.size())},
        {GameMode::F, static_cast<int>(catalogue.FloatingDictionaries.size())},
        {GameMode::I, static_cast<int>(catalogue.infiniteDictionaries.size())},
        {GameMode::M, static_cast<int>(catalogue.multiPlayerDictionaries.size())},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(ToString(run.mode));
        testsupport::SceneHarness harness;
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        SetUpGame(harness.Runtime().Scenes());
        AutoplayBot* bot = AutoplayBot::Launch(run.mode, 1, run.levels, AutoplayBot::Route::Direct);
        harness.Boot(GetBuildIndex(GameMap::Splash));
        // A match takes its turns, and a draw is shot off on top.
        const double patience = run.mode == GameMode::M ? 600.0 : 60.0 * run.levels + 30.0;
        ASSERT_TRUE(harness.RunUntil([] { return AutoplayBot::Finished.Get(); }, patience));
        ASSERT_EQ(bot->results.size(), static_cast<std::size_t>(run.levels));
        for (const std::string& result : bot->results) {
            EXPECT_THAT(result, ::testing::HasSubstr(run.mode == GameMode::M ? "outcome=won" : "outcome=won stars=3"))
                << result;
            if (run.mode == GameMode::M) {
                // The bot plays a medium rival, and the line reports the pot the win paid.
                const int pot = shipped.rewards.matchPotMultiplier * shipped.rewards.matchFees[1];
                EXPECT_THAT(result, ::testing::HasSubstr(" coins=+" + std::to_string(pot) + " ")) << result;
            }
        }
    }
}

}  // namespace
}  // namespace game
