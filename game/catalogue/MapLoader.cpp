/*
 * Reads maps.json into data.playAreas, one box for each map. LoadMaps keeps the first good entry
 * of a map, reports the rest, and at the end names the maps left without a box.
 */
#include <string>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr float kFar = 1000.0f;

engine::Vector3 Corner(engine::DataEntry& area, std::string_view field) {
    const std::vector<float> xyz = area.FloatList(field, 3, -kFar, kFar);
    return xyz.size() == 3 ? engine::Vector3{xyz[0], xyz[1], xyz[2]} : engine::Vector3{};
}

}  // namespace

void LoadMaps(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "maps.json", problems);
    const engine::JsonValue list = file.List("maps");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataEntry entry(list.At(i), "maps.json: entry " + std::to_string(i + 1), problems);
        const std::optional<GameMap> map = ReadEnum(entry, "map", GameMap::SY, GameMap::TB);
        engine::DataEntry area = entry.Object("playArea");
        const PlayArea box{Corner(area, "min"), Corner(area, "max")};
        // Strict on each axis, so a flat box with y from 0 to 0 is refused. Testing area.Ok()
        // first avoids comparing corners that fell back to the origin.
        if (area.Ok() && !(box.min.x < box.max.x && box.min.y < box.max.y && box.min.z < box.max.z)) {
            area.Report("max", "expected more than min on every axis");
        }
        if (map && data.playAreas.contains(*map)) {
            entry.Report("map", "duplicate map " + ToString(*map));
        }
        // Only a kept entry claims its map, so a good entry after a bad one is no duplicate.
        if (entry.Ok() && map) {
            data.playAreas.emplace(*map, box);
        }
    }
    // Without a list this would only add four more messages about the same mistake.
    if (list.IsArray()) {
        for (const GameMap map : {GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB}) {
            if (!data.playAreas.contains(map)) {
                problems.Add("maps.json: no entry for map " + ToString(map));
            }
        }
    }
}

}  // namespace game
