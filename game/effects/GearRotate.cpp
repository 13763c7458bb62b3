/*
 * Adds a small turn to the local rotation each frame.
 */
#include "game/effects/GearRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void GearRotate::Update() {
    engine::Transform& transform = GetTransform();
    // Multiplying on the right turns about the object's own axes; 45 degrees a second over 0.02 s
    // adds 0.9 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               engine::Quaternion::Euler(roate * engine::Time::DeltaTime()));
}

}  // namespace game
