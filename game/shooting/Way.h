#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Walks its object from waypoint to waypoint (local coordinates of its parent), in order or at random.
class Way : public engine::Component {
public:
    std::vector<engine::Vector3> WayPoint;
    int num = 0;
    float minDist = 0.1f;
    float speed = 1.0f;
    // Picks the next waypoint at random; it may pick the one just reached and then stays until another comes up.
    bool rand = false;
    bool go = true;
    // Keeps facing the player's gun camera while walking.
    bool isLookAtPlayer = false;

protected:
    void Update() override;
};

}  // namespace game
