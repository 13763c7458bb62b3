#pragma once

#include <filesystem>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game::testing {

// The shipped rewards, texts, effects and timed rewards as start-up puts them in place, for a test that pays coins,
// reads what a panel says or breaks things without loading the levels and guns too (a scene test sets those up itself).
inline void UseShippedTuning() {
    const std::filesystem::path folder = SHARPSHOT_DATA_DIR;
    engine::DataProblems problems;
    GameData& data = GameData::Current();
    LoadRewards(engine::JsonValue::Load(folder / "rewards.json", "rewards.json", problems), problems, data);
    LoadTexts(engine::JsonValue::Load(folder / "texts.json", "texts.json", problems), problems, data);
    LoadEffects(engine::JsonValue::Load(folder / "effects.json", "effects.json", problems), problems, data);
    LoadTimedRewards(engine::JsonValue::Load(folder / "timed.json", "timed.json", problems), problems, data);
}

}  // namespace game::testing
