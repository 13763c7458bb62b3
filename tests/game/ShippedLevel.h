#pragma once

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/data/DataProblems.h"
#include "game/catalogue/GameData.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/GameScenes.h"

namespace game::testing {

// Level `level` of `mode` as the game ships it: the real data, the six scenes, and the level's own map booted,
// as if the menu had started it after the start-up.
inline void BootShippedLevel(testsupport::SceneHarness& harness, GameMode mode, int level) {
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    ASSERT_TRUE(problems.Empty()) << problems.Lines().front();
    const std::vector<ModeDictionary>& levels = GameData::Current().catalogue.LevelsOf(mode);
    ASSERT_LE(level, static_cast<int>(levels.size()));
    SetUpGame(harness.Runtime().Scenes());
    TopCanvas::hasGameStarted = true;
    TopCanvas::gameMode = mode;
    TopCanvas::LevelIndex = level;
    harness.Boot(GetBuildIndex(levels[static_cast<std::size_t>(level - 1)].mapIndex));
}

}  // namespace game::testing
