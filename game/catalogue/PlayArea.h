#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The box of a map in which a level may stand its targets, hurdles and props: ahead of the player's stand, clear
// of the walls, fences and scenery that line the map, and under its roof where it has one. Anything outside would
// stand in a wall or out of the player's sight.
struct PlayArea {
    engine::Vector3 min;
    engine::Vector3 max;

    bool Contains(const engine::Vector3& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
};

}  // namespace game
