#pragma once

// The physics world's insides, shared by its implementation files only (the
// world and its bodies, shapes, queries, contacts): Bullet stays out of every
// header the rest of the engine and the game include.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Bullet's shape for a collider under its object's (absolute) world scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const Vector3& scale);

// What a ray struck on one collision object, before it is turned into a hit.
struct RawHit {
    const btCollisionObject* object;
    float fraction;
    btVector3 normal;
};

// How a collider takes part: fixed in place, as the shape of a simulated
// body, or riding on a simulated body, touching nothing and there for
// queries only, so the body never bumps into its own parts.
enum class ColliderRole { Fixed, Body, Rider };

// One collider in the Bullet world: a fixed collision object, or a rigid
// body when its object has one.
struct ColliderEntry {
    Collider* collider = nullptr;
    // Set while this collider is its body's simulated shape.
    Rigidbody* body = nullptr;
    // The body this collider belongs to, whatever its role; kept for queries.
    Rigidbody* carrier = nullptr;
    // The object's parent when it entered: moved under another one, it may
    // have come to ride on a body, or stopped.
    const GameObject* parent = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCollisionObject> object;
    ColliderShape built;
    Vector3 builtScale;
    // The object's pose when the entry was last placed from it or moved it, and the transforms' change stamp then.
    Vector3 position;
    Quaternion rotation;
    std::uint64_t posedAt = 0;
    // Before this frame's step: the solver has already stopped a body that
    // just landed, and a contact reports how hard the two met.
    Vector3 velocityBefore;

    btTransform PoseFor(const Vector3& objectPosition, const Quaternion& objectRotation) const {
        const Vector3 offset = objectRotation * built.center.Scaled(builtScale);
        return btTransform(ToBullet(objectRotation), ToBullet(objectPosition + offset));
    }
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> entries;
    std::set<std::pair<const Collider*, const Collider*>> touching;
    // The last ray cast: its segment, what the broadphase offered and what it struck, in no order. Kept from cast
    // to cast, so that casting allocates nothing once the lists have grown.
    btVector3 rayFrom;
    btVector3 rayTo;
    float rayLength = 0.0f;
    std::vector<const btBroadphaseProxy*> rayCandidates;
    std::vector<RawHit> rayHits;

    Impl();
    ~Impl();

    // Enters a collider belonging to `carrier` (or to no body).
    void Add(Collider& collider, Rigidbody* carrier, ColliderRole role);
    void Remove(const Collider& collider);
    void Place(ColliderEntry& entry, const Vector3& position, const Quaternion& rotation);
    // Bullet leaves bodies asleep when what they rest on moves or goes away.
    void WakeTouching(const btCollisionObject& object);

    static void BeforeStep(btDynamicsWorld* world, btScalar step);
    static void AfterStep(btDynamicsWorld* world, btScalar step);
};

}  // namespace engine
