/*
 * Lets the autoplay bot play from the first scene to a finished run and checks its result line.
 * The bot is launched after the scenes are set up but before the boot, so it is there from the
 * start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/data/DataProblems.h"
#include "game/catalogue/GameData.h"
#include "game/player/AutoplayBot.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

TEST(AutoplayLevelTest, TheBotWinsClassicLevelOneWithThreeStarsFromStartUp) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    SetUpGame(harness.Runtime().Scenes());
    AutoplayBot* bot = AutoplayBot::Launch(GameMode::C, 1, 1);
    harness.Boot(0);
    // Gives up after 120 seconds of harness time, so a stuck bot fails the test instead of hanging
    // it.
    ASSERT_TRUE(harness.RunUntil([] { return AutoplayBot::Finished.Get(); }, 120.0));
    ASSERT_EQ(bot->results.size(), 1u);
    EXPECT_THAT(bot->results[0], ::testing::StartsWith("RESULT mode=C level=1 outcome=won stars=3 score="));
    EXPECT_THAT(bot->results[0], ::testing::HasSubstr("coins=+0 time="));
}

}  // namespace
}  // namespace game
