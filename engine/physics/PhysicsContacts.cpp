/*
 * Finds contact pairs that have just begun and tells the components on both sides.
 * ReportNewContacts works in two phases: it walks Bullet's manifolds and queues a ContactStart for
 * each new pair, then stores the current pairs in impl_->touching and delivers the queue through
 * Notify. That stored set carries over to the next call.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HandlerCalls.h"

// Telling both sides of a contact when it begins.
namespace engine {
namespace {

// A contact begins once the surfaces meet; it then holds until Bullet drops
// the pair, so a body resting on the floor does not begin again every frame.
constexpr btScalar kTouching = 0.0f;

// Holds Refs, not raw pointers, because a handler run for an earlier start may destroy either
// collider before this one is delivered.
struct ContactStart {
    Ref<Collider> a;
    Ref<Collider> b;
    Vector3 point;
    // Points from b towards a.
    Vector3 normal;
    // a's velocity relative to b's as they met.
    Vector3 closing;
};

// The normal and closing velocity must already be from the receiver's side; nothing is flipped
// here. Handlers are looked up on the receiver's own object, not its parents.
void Notify(Collider& receiver, Collider& other, const Vector3& point, const Vector3& normal, const Vector3& closing) {
    const Collision collision{&other, &other.Owner(), other.AttachedRigidbody(), point, normal, closing};
    CallHandlers<ICollisionHandler>(receiver.Owner(),
                                    [&](ICollisionHandler& handler) { handler.OnCollisionEnter(collision); });
}

}  // namespace

void PhysicsWorld::ReportNewContacts() {
    std::set<std::pair<const Collider*, const Collider*>> now;
    std::vector<ContactStart> started;
    btCollisionDispatcher& dispatcher = impl_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* first = manifold->getBody0();
        const btCollisionObject* second = manifold->getBody1();
        // A manifold can exist with no contact points while only the bounding boxes overlap.
        // Objects without contact response, such as triggers, never start a collision.
        if (manifold->getNumContacts() == 0 || first->hasContactResponse() == false ||
            second->hasContactResponse() == false) {
            continue;
        }
        const auto* entryA = static_cast<const ColliderEntry*>(first->getUserPointer());
        const auto* entryB = static_cast<const ColliderEntry*>(second->getUserPointer());
        Collider* a = entryA->collider;
        Collider* b = entryB->collider;
        const auto key = std::minmax<const Collider*>(a, b);
        const bool wasTouching = impl_->touching.contains(key);
        // Bullet also keeps points whose surfaces are still slightly apart. With distances 0.01
        // and -0.002, the second point is taken and meeting becomes 1.
        int meeting = -1;
        for (int p = 0; p < manifold->getNumContacts() && meeting < 0; ++p) {
            if (manifold->getContactPoint(p).getDistance() <= kTouching) {
                meeting = p;
            }
        }
        // Only a new pair needs a point that really touches; one already touching stays in the set
        // while its manifold has points, even if they have drifted slightly apart.
        if (!wasTouching && meeting < 0) {
            continue;
        }
        now.insert(key);
        if (!wasTouching) {
            // meeting is a valid index here, since a new pair without one was skipped above.
            const btManifoldPoint& contact = manifold->getContactPoint(meeting);
            started.push_back({a, b, FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB),
                               entryA->velocityBefore - entryB->velocityBefore});
        }
    }
    impl_->touching = std::move(now);
    // Handlers run only after the manifold walk, since one that moves or removes colliders could
    // change the dispatcher's list under the loop.
    for (const ContactStart& start : started) {
        if (start.a && start.b) {
            Notify(*start.a, *start.b, start.point, start.normal, start.closing);
        }
        // Tested again because the first Notify may have destroyed either side. The vectors flip
        // for b: a closing velocity of (0, -5, 0) for a is (0, 5, 0) for b.
        if (start.a && start.b) {
            Notify(*start.b, *start.a, start.point, -start.normal, -start.closing);
        }
    }
}

}  // namespace engine
