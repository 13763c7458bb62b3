#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/PropPlan.h"
#include "game/catalogue/TargetPlan.h"

namespace engine {
class DataProblems;
class JsonValue;
}  // namespace engine

namespace game {

struct PrefabManagerSO;

// A box the player must shoot around, or that targets stand on: it stops bullets but is no target.
struct HurdlePlan {
    engine::Vector3 position;
    engine::Vector3 size{1.0f, 1.0f, 0.2f};
    // Plain wood when not given; a stand takes the look of the map's own stands.
    std::optional<engine::Color> color;

    bool operator==(const HurdlePlan&) const = default;
};

// One level template as its file describes it: the numbers of its set-up,
// where the player stands, its targets, hurdles, water and props.
struct LevelFileData {
    int par_score = 0;
    int total_score = 0;
    int ExtraBullets = 5;
    float timeRemaining = 30.0f;
    bool InfinityTargets = false;
    bool resurrectInWave = false;
    bool ResetPlayerViewOnHit = false;
    bool ShowSpiderCam = false;
    engine::Vector3 playerPosition;
    float playerYaw = 0.0f;
    std::vector<TargetPlan> targets;
    std::vector<HurdlePlan> hurdles;
    std::optional<WaterPlan> water;
    std::vector<PropPlan> props;
    // The AI rival's aim points, one group per score from 6 to 10.
    std::vector<std::vector<engine::Vector3>> hitPositions;

    // Two files that build the same level compare equal, however each is laid out or which defaults it spells out.
    bool operator==(const LevelFileData&) const = default;
};

// Reads a level file's document; problems name `fileName`. Nothing when any field or target is bad, so a
// level is either whole or refused.
std::optional<LevelFileData> ParseLevelFile(const engine::JsonValue& root, engine::DataProblems& problems,
                                            const std::string& fileName);

// Reads `<template>.json` from `levelsDir` for every level the catalogue names and keeps each that loads for
// the level scenes of this run; the others are reported by file name and left out.
void LoadLevelFiles(const std::filesystem::path& levelsDir, const PrefabManagerSO& catalogue,
                    engine::DataProblems& problems);

// The level files kept by the last LoadLevelFiles, by template name.
const std::map<std::string, LevelFileData>& LoadedLevelFiles();

}  // namespace game
