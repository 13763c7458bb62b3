/*
 * Picks the component that moves an object by the number of waypoints: none adds nothing, one adds
 * a PositionHandler with the same pause at both ends, and more add a Way, which takes no pause.
 */
#include "game/shooting/Mover.h"

#include "engine/core/GameObject.h"

namespace game {

void AttachMover(engine::GameObject* object, const std::vector<engine::Vector3>& waypoints, float speed, float pause) {
    if (object == nullptr || waypoints.empty()) {
        return;
    }
    if (waypoints.size() == 1) {
        auto* mover = object->AddComponent<PositionHandler>();
        mover->position2 = waypoints.front();
        mover->speed = speed;
        mover->delay1 = pause;
        mover->delay2 = pause;
        return;
    }
    auto* walker = object->AddComponent<Way>();
    walker->WayPoint = waypoints;
    walker->speed = speed;
}

}  // namespace game
