/*
 * Helpers over a data entry that tell whether a field is present and read a bounded three-number
 * point.
 */
#include "game/catalogue/PlacementParse.h"

#include <vector>

#include "engine/data/JsonValue.h"

namespace game {

bool HasField(const engine::DataEntry& entry, std::string_view field) {
    return !entry.Value().Field(field).IsMissing();
}

// Each coordinate is bounded to 500 either way; a list that does not come back with exactly three
// numbers gives a default point.
engine::Vector3 ReadPlacementPoint(engine::DataEntry& entry, std::string_view field) {
    const std::vector<float> xyz = entry.FloatList(field, 3, -kPlacementReach, kPlacementReach);
    return xyz.size() == 3 ? engine::Vector3{xyz[0], xyz[1], xyz[2]} : engine::Vector3{};
}

}  // namespace game
