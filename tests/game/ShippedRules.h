#pragma once

#include <filesystem>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game::testing {

// The shipped rewards and texts as start-up puts them in place, for a test that pays coins or reads what a panel
// says without loading the levels and guns too (a scene test sets those up itself).
inline void UseShippedRulesAndTexts() {
    const std::filesystem::path folder = SHARPSHOT_DATA_DIR;
    engine::DataProblems problems;
    GameData& data = GameData::Current();
    LoadRewards(engine::JsonValue::Load(folder / "rewards.json", "rewards.json", problems), problems, data);
    LoadTexts(engine::JsonValue::Load(folder / "texts.json", "texts.json", problems), problems, data);
}

}  // namespace game::testing
