/*
 * Moves its object toward the current waypoint each frame; the frame that finds it within minDist
 * only chooses the next one, so num names the goal being walked to.
 */
#include "game/shooting/Way.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/core/InstanceOf.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/PlayerRig.h"

namespace game {
namespace {

void FacePlayer(engine::Transform& transform) {
    // The gun in hand is the player's, so its rig says where the player is.
    const GunMechanics* gun = InstanceOf<GunMechanics>();
    const PlayerRig* player = gun != nullptr ? gun->rig : nullptr;
    if (player == nullptr || player->GunCamera == nullptr) {
        return;
    }
    engine::Vector3 toPlayer = player->GunCamera->GetTransform().Position() - transform.Position();
    // Dropping the height difference keeps the figure upright; with the camera straight above or
    // below, no direction is left and the rotation stays as it was.
    toPlayer.y = 0.0f;
    if (toPlayer.Length() > 1e-4f) {
        transform.SetRotation(engine::Quaternion::LookRotation(toPlayer));
    }
}

}  // namespace

void Way::Update() {
    if (WayPoint.empty() || !go) {
        return;
    }
    if (num < 0 || num >= static_cast<int>(WayPoint.size())) {
        num = 0;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 goal = WayPoint[static_cast<std::size_t>(num)];
    const engine::Vector3 offset = goal - transform.LocalPosition();
    const float distance = offset.Length();
    if (distance > minDist) {
        if (isLookAtPlayer) {
            FacePlayer(transform);
        }
        const float step = engine::Time::DeltaTime() * speed;
        // A long frame cannot overshoot: with 0.3 left and a step of 0.5, the object lands exactly
        // on the goal.
        transform.SetLocalPosition(step >= distance ? goal : transform.LocalPosition() + offset * (step / distance));
        return;
    }
    const int count = static_cast<int>(WayPoint.size());
    // In order, the route closes on itself: with four points, 3 is followed by (3 + 1) % 4 = 0.
    num = rand ? engine::Random::Range(0, count) : (num + 1) % count;
}

}  // namespace game
