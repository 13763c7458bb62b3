/*
 * Answers ray casts and sphere overlaps. A ray goes through Cast: the broadphase proposes
 * candidates, QueryFilter drops unwanted layers and triggers, and CastAt tests the actual shape.
 * Cast leaves its hits in vectors owned by Impl, from which Raycast picks the nearest and
 * RaycastAll builds a sorted list, so each cast overwrites the last one's results. OverlapSphere
 * hands a temporary sphere to Bullet's contact test with the same filter. Both routes call
 * SyncIfStale before they look at the world.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayIntersect.h"

// Ray casts and overlap queries against the physics world.
namespace engine {
namespace {

// Gathers what the broadphase finds along the segment into `found`; the shapes are tested after.
struct RayCandidates : btBroadphaseRayCallback {
    RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btBroadphaseProxy*>& found)
        : proxies(found) {
        const btVector3 delta = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase box test multiplies by these inverses, so a zero component gets a
            // huge number instead of a division by zero. The sign tells it which side of a box the
            // ray meets first. A delta of (10, 0, -2) gives inverses 0.1, BT_LARGE_FLOAT and -0.5,
            // and signs 0, 0 and 1.
            m_rayDirectionInverse[axis] = delta[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / delta[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1 : 0;
        }
        m_lambda_max = delta.dot(delta);
        // The vector belongs to Impl and is reused by every cast, so the last ray's proxies must
        // go; clear keeps the capacity.
        proxies.clear();
    }
    bool process(const btBroadphaseProxy* proxy) override {
        proxies.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*>& proxies;
};

// Which colliders a query may find: by the layer of their object, and
// triggers only when queries hit them.
struct QueryFilter {
    int layerMask;
    bool hitTriggers;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
        if (entry == nullptr) {
            return false;
        }
        const int layer = entry->collider->Owner().Layer();
        // The range test comes first because shifting a 32-bit value by a negative count or by 32
        // or more is undefined. With mask 5, layer 2 passes (5 >> 2 is 1) and layer 1 does not (5
        // >> 1 is 2, whose low bit is 0).
        const bool inMask = layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
        return inMask && (hitTriggers || !entry->collider->IsTrigger());
    }
};

// Boxes and spheres, nearly every collider of a shooting gallery, are solved
// in closed form: Bullet's general convex cast costs several times as much.
std::optional<RawHit> CastAt(const btCollisionObject* object, const btVector3& from, const btVector3& to) {
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // In the box's own frame the box is centred on the origin and lined up with the axes. The
        // pose only rotates and moves, so the fraction t found there also holds along the world
        // segment; only the normal has to be turned back.
        const btTransform inverse = pose.inverse();
        const btVector3 localFrom = inverse(from);
        // A delta is a direction, so it takes the rotation without the translation.
        const btVector3 localDelta = inverse.getBasis() * (to - from);
        // btBoxShape stores its extents with the margin taken off; this call adds it back to give
        // the full outer size.
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (const auto found = IntersectRayBox(FromBullet(localFrom), FromBullet(localDelta), FromBullet(half))) {
            return RawHit{object, found->t, pose.getBasis() * ToBullet(found->normal)};
        }
        return std::nullopt;
    }
    // Rotation does not change a sphere, so the test stays in world space and needs only the
    // centre.
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float radius = static_cast<const btSphereShape*>(shape)->getRadius();
        if (const auto found =
                IntersectRaySphere(FromBullet(from), FromBullet(to - from), FromBullet(pose.getOrigin()), radius)) {
            return RawHit{object, found->t, ToBullet(found->normal)};
        }
        return std::nullopt;
    }
    // Other shapes go through Bullet's own test against this single object; the callback keeps the
    // closest hit.
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), shape, pose, nearest);
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    return RawHit{object, nearest.m_closestHitFraction, nearest.m_hitNormalWorld};
}

// Collects each collider once, however many contact points Bullet reports for it.
struct SphereContacts : btCollisionWorld::ContactResultCallback {
    SphereContacts(const btCollisionObject& probe_, QueryFilter filter_) : probe(probe_), filter(filter_) {}
    // Only our filter: the broadphase groups would leave out colliders riding on a body.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet may pass the probe as either side of the pair, so the other one is picked by
        // address.
        const btCollisionObject* other =
            first->getCollisionObject() == &probe ? second->getCollisionObject() : first->getCollisionObject();
        Collider* collider = static_cast<const ColliderEntry*>(other->getUserPointer())->collider;
        if (std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }
    const btCollisionObject& probe;
    QueryFilter filter;
    std::vector<Collider*> found;
};

// The fraction gives both point and distance: 0.25 of a ray 40 long is a hit at distance 10. The
// entry is used unchecked because QueryFilter has already rejected objects without one.
RaycastHit MakeHit(const RawHit& raw, const btVector3& from, const btVector3& to, float length) {
    const auto* entry = static_cast<const ColliderEntry*>(raw.object->getUserPointer());
    return {FromBullet(from.lerp(to, raw.fraction)),
            FromBullet(raw.normal.normalized()),
            raw.fraction * length,
            entry->collider,
            &entry->collider->Owner(),
            entry->carrier};
}

// The broadphase hands hits over in the order of its tree, not along the ray.
bool Closer(const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; }

}  // namespace

// Returns false only when the ray itself is unusable: no direction, or no positive length. True
// does not mean a hit, so callers must look at rayHits, which is cleared first and never holds an
// earlier cast's results.
bool PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    Impl& impl = *impl_;
    impl.rayHits.clear();
    const Vector3 unit = direction.Normalized();
    // An infinite maxDistance becomes kMaxRayDistance. A NaN passes through min, and the negated
    // comparison below then rejects it along with zero and negative lengths.
    const float length = std::min(maxDistance, Physics::kMaxRayDistance);
    if (unit == Vector3::Zero() || !(length > 0.0f)) {
        return false;
    }
    // Must come before the broadphase test and CastAt, which read the boxes and poses it brings up
    // to date.
    SyncIfStale();
    impl.rayFrom = ToBullet(origin);
    impl.rayTo = ToBullet(origin + unit * length);
    impl.rayLength = length;
    RayCandidates candidates(impl.rayFrom, impl.rayTo, impl.rayCandidates);
    impl.broadphase.rayTest(impl.rayFrom, impl.rayTo, candidates);
    const QueryFilter filter{layerMask, queriesHitTriggers_};
    for (const btBroadphaseProxy* proxy : impl.rayCandidates) {
        if (filter.Accepts(proxy)) {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (const auto hit = CastAt(object, impl.rayFrom, impl.rayTo)) {
                impl.rayHits.push_back(*hit);
            }
        }
    }
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask) {
    if (!Cast(origin, direction, maxDistance, layerMask) || impl_->rayHits.empty()) {
        return false;
    }
    const Impl& impl = *impl_;
    // Only the nearest hit is wanted, so one pass over the list replaces a sort.
    hit = MakeHit(*std::min_element(impl.rayHits.begin(), impl.rayHits.end(), Closer), impl.rayFrom, impl.rayTo,
                  impl.rayLength);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask) {
    if (!Cast(origin, direction, maxDistance, layerMask)) {
        return {};
    }
    Impl& impl = *impl_;
    // All hits lie on the same segment, so sorting by fraction sorts by distance. Each object adds
    // at most one hit.
    std::sort(impl.rayHits.begin(), impl.rayHits.end(), Closer);
    std::vector<RaycastHit> hits;
    hits.reserve(impl.rayHits.size());
    for (const RawHit& raw : impl.rayHits) {
        hits.push_back(MakeHit(raw, impl.rayFrom, impl.rayTo, impl.rayLength));
    }
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0f)) {
        return {};
    }
    SyncIfStale();
    btSphereShape sphere(radius);
    // The probe and its shape live on the stack and are never added to the world; they need to
    // last only for contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    SphereContacts contacts(probe, {layerMask, queriesHitTriggers_});
    impl_->world.contactTest(&probe, contacts);
    // A member is not moved out by a plain return, so std::move saves copying the list.
    return std::move(contacts.found);
}

}  // namespace engine
