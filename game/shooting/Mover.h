#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/shooting/PositionHandler.h"
#include "game/shooting/Way.h"

namespace engine {
class GameObject;
}

namespace game {

// Sets a level object moving along `waypoints` (local coordinates of its parent): one point makes it swing
// between where it stands and that point, pausing `pause` seconds at each end; more make it walk them in turn.
void AttachMover(engine::GameObject* object, const std::vector<engine::Vector3>& waypoints, float speed, float pause);

}  // namespace game
