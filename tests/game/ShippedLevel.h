#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "SceneHarness.h"
#include "engine/data/DataProblems.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/GunMechanics.h"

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

// Turns the player's view to the sky and fires every bullet the gun will give until `done` holds: shots that
// spend the turn or the level without hitting anything. False when `done` never held within `seconds`.
inline bool FireIntoTheSkyUntil(testsupport::SceneHarness& harness, const std::function<bool()>& done, double seconds) {
    PlayerController* player = InstanceOf<PlayerController>();
    player->lookControl->AddLook({0.0f, -100000.0f});
    return harness.RunUntil(
        [&] {
            if (GunMechanics* gun = player->CurrentGun(); gun != nullptr && gun->CanFire()) {
                gun->Fire();
            }
            return done();
        },
        seconds);
}

}  // namespace game::testing
