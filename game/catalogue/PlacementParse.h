#pragma once

#include <string_view>

#include "engine/data/DataEntry.h"
#include "engine/math/Vector3.h"

namespace game {

// Far enough for any map; a number past it is a typo, not a placement.
inline constexpr float kPlacementReach = 500.0f;

bool HasField(const engine::DataEntry& entry, std::string_view field);
engine::Vector3 ReadPlacementPoint(engine::DataEntry& entry, std::string_view field);

// Reads the fields every placed thing of a level shares: "name", "position", "yaw" and "scale". What a file
// leaves out keeps the plan's default.
template <typename Plan>
void ReadPlacement(engine::DataEntry& entry, Plan& plan) {
    if (HasField(entry, "name")) {
        plan.name = entry.Text("name");
    }
    plan.position = ReadPlacementPoint(entry, "position");
    if (HasField(entry, "yaw")) {
        plan.yaw = entry.Float("yaw", -360.0f, 360.0f);
    }
    if (HasField(entry, "scale")) {
        plan.scale = entry.Float("scale", 0.01f, 100.0f);
    }
}

}  // namespace game
