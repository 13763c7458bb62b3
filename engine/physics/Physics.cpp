/*
 * Passes each static call on to the PhysicsWorld that Instance() returns at that moment and keeps
 * no state of its own. Without a world, queries report nothing found, and the other calls do
 * nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    // With no world, or no hit, `hit` keeps what the caller had in it, so read it only after true.
    return world != nullptr && world->Raycast(origin, direction, maxDistance, hit, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr ? world->RaycastAll(origin, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

// The setting lives in the world; set while there is none, it is dropped, not remembered for
// later.
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->SetQueriesHitTriggers(hit);
    }
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->SyncTransforms();
    }
}

}  // namespace engine
