#pragma once

#include <filesystem>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game::testing {

// The shipped rewards as start-up puts them in place, for a test that pays coins without loading the levels and
// guns too (a scene test sets those up itself).
inline void UseShippedRules() {
    const std::filesystem::path folder = SHARPSHOT_DATA_DIR;
    engine::DataProblems problems;
    LoadRewards(engine::JsonValue::Load(folder / "rewards.json", "rewards.json", problems), problems,
                GameData::Current());
}

}  // namespace game::testing
