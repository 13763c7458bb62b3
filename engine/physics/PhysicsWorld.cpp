#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HandlerCalls.h"
#include "engine/physics/PhysicsStepHandler.h"
#include "engine/physics/RayIntersect.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// A frame may be as long as the runtime's longest step (a third of a
// second); this covers it at 60 steps a second with room to spare.
constexpr int kMaxSubSteps = 24;
// A contact begins once the surfaces meet; it then holds until Bullet drops
// the pair, so a body resting on the floor does not begin again every frame.
constexpr btScalar kTouching = 0.0f;

struct Registration {
    Runtime* runtime = nullptr;
    Ref<PhysicsWorld> world;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

// Bullet's shape for a collider under its object's (absolute) world scale.
// Round sections take the larger of the two cross scales so they cover what is drawn.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const Vector3& scale) {
    const int axis = shape.axis;
    const float cross = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = Abs(shape.size.Scaled(scale)) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // Bullet keeps its margin inside the box; thin boards need a thinner one.
            const float thinnest = std::min({half.x, half.y, half.z});
            box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Kind::Capsule: {
            const float radius = shape.radius * cross;
            const float straight = std::max(0.0f, shape.height * Axis(scale, axis) - 2.0f * radius);
            if (axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, straight);
            }
            if (axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, straight);
            }
            return std::make_unique<btCapsuleShape>(radius, straight);
        }
        case ColliderShape::Kind::Cylinder: {
            const float radius = shape.radius * cross;
            const float half = shape.height * Axis(scale, axis) * 0.5f;
            if (axis == 0) {
                return std::make_unique<btCylinderShapeX>(btVector3(half, radius, radius));
            }
            if (axis == 2) {
                return std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, half));
            }
            return std::make_unique<btCylinderShape>(btVector3(radius, half, radius));
        }
    }
    return nullptr;
}

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, megabytes laid out whenever a
// world is made, which was most of what loading a level cost. A shooting gallery has a few loose bodies at a time,
// and past its pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Gathers what the broadphase finds along the segment into `found`; the shapes are tested after.
struct RayCandidates : btBroadphaseRayCallback {
    RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btBroadphaseProxy*>& found)
        : proxies(found) {
        const btVector3 delta = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = delta[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / delta[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1 : 0;
        }
        m_lambda_max = delta.dot(delta);
        proxies.clear();
    }
    bool process(const btBroadphaseProxy* proxy) override {
        proxies.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*>& proxies;
};

struct RawHit {
    const btCollisionObject* object;
    float fraction;
    btVector3 normal;
};

}  // namespace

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
    btDefaultCollisionConfiguration configuration{SmallPools()};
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

    Impl() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.setInternalTickCallback(&Impl::BeforeStep, this, true);
        world.setInternalTickCallback(&Impl::AfterStep, this, false);
    }
    ~Impl() {
        for (auto& [collider, entry] : entries) {
            world.removeCollisionObject(entry->object.get());
        }
    }

    // Enters a collider belonging to `carrier` (or to no body).
    void Add(Collider& collider, Rigidbody* carrier, ColliderRole role);
    void Remove(const Collider& collider);
    void Place(ColliderEntry& entry, const Vector3& position, const Quaternion& rotation);
    // Bullet leaves bodies asleep when what they rest on moves or goes away.
    void WakeTouching(const btCollisionObject& object);

    static void BeforeStep(btDynamicsWorld* world, btScalar step);
    // Each force acts for one fixed step, however many steps a frame takes.
    // Bullet adds gravity once per frame, so it goes back on for the next step.
    static void AfterStep(btDynamicsWorld* world, btScalar) {
        auto* discrete = static_cast<btDiscreteDynamicsWorld*>(world);
        discrete->clearForces();
        discrete->applyGravity();
    }
};

void PhysicsWorld::Impl::BeforeStep(btDynamicsWorld* world, btScalar step) {
    const auto* impl = static_cast<const Impl*>(world->getWorldUserInfo());
    // Gathered first: a handler may switch objects off, which changes the entries.
    std::vector<Ref<GameObject>> bodies;
    for (const auto& [key, entry] : impl->entries) {
        if (entry->body != nullptr && !entry->body->IsKinematic()) {
            bodies.emplace_back(&entry->collider->Owner());
        }
    }
    for (const Ref<GameObject>& body : bodies) {
        if (body) {
            CallHandlers<IPhysicsStepHandler>(*body, [step](IPhysicsStepHandler& h) { h.OnPhysicsStep(step); });
        }
    }
}

void PhysicsWorld::Impl::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object || manifold->getBody1() == &object) {
            const_cast<btCollisionObject*>(manifold->getBody0())->activate(true);
            const_cast<btCollisionObject*>(manifold->getBody1())->activate(true);
        }
    }
}

void PhysicsWorld::Impl::Add(Collider& collider, Rigidbody* carrier, ColliderRole role) {
    Rigidbody* body = role == ColliderRole::Body ? carrier : nullptr;
    const bool rider = role == ColliderRole::Rider;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->body = body;
    entry->carrier = carrier;
    entry->parent = collider.Owner().Parent();
    const Transform& transform = collider.GetTransform();
    entry->built = collider.Shape();
    entry->builtScale = Abs(transform.LossyScale());
    entry->position = transform.Position();
    entry->rotation = transform.Rotation();
    entry->posedAt = Transform::Now();
    entry->shape = MakeShape(entry->built, entry->builtScale);
    const btTransform pose = entry->PoseFor(entry->position, entry->rotation);
    const int noResponse = collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;

    if (body != nullptr) {
        const float mass = body->IsKinematic() ? 0.0f : body->Mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            entry->shape->calculateLocalInertia(mass, inertia);
        }
        entry->motion = std::make_unique<btDefaultMotionState>(pose);
        auto rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, entry->motion.get(), entry->shape.get(), inertia));
        rigid->setCollisionFlags(rigid->getCollisionFlags() | noResponse);
        rigid->setDamping(body->Drag(), body->AngularDrag());
        if (body->IsKinematic()) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        if (!body->UseGravity()) {
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(btVector3(0, 0, 0));
        }
        rigid->setUserPointer(entry.get());
        world.addRigidBody(rigid.get());
        rigid->setLinearVelocity(ToBullet(body->velocity_));
        rigid->setAngularVelocity(ToBullet(body->angularVelocity_));
        body->native_ = rigid.get();
        entry->object = std::move(rigid);
    } else {
        entry->object = std::make_unique<btCollisionObject>();
        entry->object->setCollisionShape(entry->shape.get());
        entry->object->setWorldTransform(pose);
        entry->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | noResponse);
        entry->object->setUserPointer(entry.get());
        // No body or collider carries the sensor group, so a rider forms no pairs.
        const int mask = rider ? btBroadphaseProxy::SensorTrigger
                               : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        world.addCollisionObject(entry->object.get(), btBroadphaseProxy::StaticFilter, mask);
    }
    entries[&collider] = std::move(entry);
}

void PhysicsWorld::Impl::Remove(const Collider& collider) {
    const auto found = entries.find(&collider);
    if (found == entries.end()) {
        return;
    }
    ColliderEntry& entry = *found->second;
    if (entry.body != nullptr) {
        // The body keeps its motion for when it comes back.
        const auto* rigid = static_cast<const btRigidBody*>(entry.body->native_);
        entry.body->velocity_ = FromBullet(rigid->getLinearVelocity());
        entry.body->angularVelocity_ = FromBullet(rigid->getAngularVelocity());
        entry.body->native_ = nullptr;
    }
    WakeTouching(*entry.object);
    world.removeCollisionObject(entry.object.get());
    entries.erase(found);
    std::erase_if(touching, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

void PhysicsWorld::Impl::Place(ColliderEntry& entry, const Vector3& position, const Quaternion& rotation) {
    entry.position = position;
    entry.rotation = rotation;
    const btTransform pose = entry.PoseFor(position, rotation);
    entry.object->setWorldTransform(pose);
    if (entry.motion != nullptr) {
        // Moved by game code: the body jumps there, keeping its velocity.
        entry.motion->setWorldTransform(pose);
        static_cast<btRigidBody*>(entry.object.get())->setInterpolationWorldTransform(pose);
        entry.object->activate(true);
    }
    WakeTouching(*entry.object);
    world.updateSingleAabb(entry.object.get());
}

PhysicsWorld* PhysicsWorld::Existing() {
    const Registration& registration = Registered();
    if (registration.runtime != Runtime::Current()) {
        return nullptr;
    }
    PhysicsWorld* world = registration.world.Get();
    return world != nullptr && !world->IsDestroying() ? world : nullptr;
}

PhysicsWorld* PhysicsWorld::Instance() {
    if (PhysicsWorld* world = Existing()) {
        return world;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    GameObject* holder = GameObject::Create("[Physics]");
    runtime->DontDestroyOnLoad(holder);
    auto* world = holder->AddComponent<PhysicsWorld>();
    Registered() = {runtime, world};
    world->stageRuntime_ = runtime;
    runtime->SetPhysicsStage(world, [world] { world->Step(); });
    return world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    if (stageRuntime_ != nullptr) {
        stageRuntime_->ClearPhysicsStage(this);
    }
}

void PhysicsWorld::Enter(Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    if (body == leaving_ || (body != nullptr && (!body->IsActiveAndEnabled() || body->IsDestroying()))) {
        body = nullptr;
    }
    // A body's shape is the first collider on its own object; the others
    // under it ride along once it is simulated. A body with no collider of
    // its own is not simulated and leaves its parts fixed and solid.
    ColliderRole role = ColliderRole::Fixed;
    if (body != nullptr && body->native_ != nullptr) {
        role = ColliderRole::Rider;
    } else if (body != nullptr && &body->Owner() == &collider.Owner()) {
        role = ColliderRole::Body;
    }
    impl_->Add(collider, body, role);
    stale_ = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (impl_->entries.contains(&collider)) {
        return;
    }
    Enter(collider);
    // A body that has just got its shape takes the parts already under it along.
    if (impl_->entries[&collider]->body != nullptr) {
        ReenterUnder(*impl_->entries[&collider]->body);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) { impl_->Remove(collider); }

void PhysicsWorld::ReenterUnder(Rigidbody& body) {
    std::vector<Collider*> entered;
    for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>()) {
        if (impl_->entries.contains(collider)) {
            impl_->Remove(*collider);
            entered.push_back(collider);
        }
    }
    for (Collider* collider : entered) {
        Enter(*collider);
    }
}

void PhysicsWorld::AttachBody(Rigidbody& body) {
    if (body.native_ == nullptr) {
        ReenterUnder(body);
    }
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    leaving_ = &body;
    ReenterUnder(body);
    leaving_ = nullptr;
}

void PhysicsWorld::SyncTransforms() {
    std::vector<Collider*> reshaped;
    for (auto& [key, entry] : impl_->entries) {
        const Transform& transform = entry->collider->GetTransform();
        // Most colliders stand still; their world pose is worked out again only when a transform above has changed.
        const bool moved = transform.WorldStamp() > entry->posedAt;
        if (entry->collider->Shape() != entry->built || entry->collider->Owner().Parent() != entry->parent ||
            (moved && Abs(transform.LossyScale()) != entry->builtScale)) {
            reshaped.push_back(entry->collider);
            continue;
        }
        if (!moved) {
            continue;
        }
        entry->posedAt = Transform::Now();
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        if (position != entry->position || rotation != entry->rotation) {
            impl_->Place(*entry, position, rotation);
        }
    }
    for (Collider* collider : reshaped) {
        impl_->Remove(*collider);
        Enter(*collider);
    }
    stale_ = false;
    syncedFrame_ = Time::FrameCount();
}

void PhysicsWorld::SyncIfStale() {
    if (stale_ || syncedFrame_ != Time::FrameCount()) {
        SyncTransforms();
    }
}

Vector3 PhysicsWorld::Gravity() const { return FromBullet(impl_->world.getGravity()); }
void PhysicsWorld::SetGravity(const Vector3& gravity) { impl_->world.setGravity(ToBullet(gravity)); }

void PhysicsWorld::Step() {
    if (IsDestroying() || Owner().IsDestroying() || !IsActiveAndEnabled()) {
        return;
    }
    // Always, even after this frame's queries: an object moved since then
    // would otherwise be put back where its body was.
    SyncTransforms();
    const float delta = Time::DeltaTime();
    if (delta <= 0.0f) {
        return;
    }
    for (auto& [key, entry] : impl_->entries) {
        if (entry->body != nullptr) {
            entry->velocityBefore = FromBullet(static_cast<btRigidBody*>(entry->object.get())->getLinearVelocity());
        }
    }
    impl_->world.stepSimulation(delta, kMaxSubSteps, kFixedStep);
    for (auto& [key, entry] : impl_->entries) {
        if (entry->body == nullptr || entry->body->IsKinematic() || !entry->object->isActive()) {
            continue;
        }
        // The motion state holds the pose between fixed steps, so slow motion stays smooth.
        btTransform pose;
        entry->motion->getWorldTransform(pose);
        const Quaternion rotation = FromBullet(pose.getRotation());
        Transform& transform = entry->collider->GetTransform();
        transform.SetRotation(rotation);
        transform.SetPosition(FromBullet(pose.getOrigin()) - rotation * entry->built.center.Scaled(entry->builtScale));
        // Read back, so float round-off through parents is not taken for a teleport.
        entry->position = transform.Position();
        entry->rotation = transform.Rotation();
        entry->posedAt = Transform::Now();
    }
    ReportNewContacts();
}

namespace {

struct ContactStart {
    Ref<Collider> a;
    Ref<Collider> b;
    Vector3 point;
    // Points from b towards a.
    Vector3 normal;
    // a's velocity relative to b's as they met.
    Vector3 closing;
};

void Notify(Collider& receiver, Collider& other, const Vector3& point, const Vector3& normal, const Vector3& closing) {
    const Collision collision{&other, &other.Owner(), other.AttachedRigidbody(), point, normal, closing};
    CallHandlers<ICollisionHandler>(receiver.Owner(), [&](ICollisionHandler& handler) {
        handler.OnCollisionEnter(collision);
    });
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
        int meeting = -1;
        for (int p = 0; p < manifold->getNumContacts() && meeting < 0; ++p) {
            if (manifold->getContactPoint(p).getDistance() <= kTouching) {
                meeting = p;
            }
        }
        if (!wasTouching && meeting < 0) {
            continue;
        }
        now.insert(key);
        if (!wasTouching) {
            const btManifoldPoint& contact = manifold->getContactPoint(meeting);
            started.push_back({a, b, FromBullet(contact.getPositionWorldOnB()), FromBullet(contact.m_normalWorldOnB),
                               entryA->velocityBefore - entryB->velocityBefore});
        }
    }
    impl_->touching = std::move(now);
    for (const ContactStart& start : started) {
        if (start.a && start.b) {
            Notify(*start.a, *start.b, start.point, start.normal, start.closing);
        }
        if (start.a && start.b) {
            Notify(*start.b, *start.a, start.point, -start.normal, -start.closing);
        }
    }
}

namespace {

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
        const btTransform inverse = pose.inverse();
        const btVector3 localFrom = inverse(from);
        const btVector3 localDelta = inverse.getBasis() * (to - from);
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (const auto found = IntersectRayBox(FromBullet(localFrom), FromBullet(localDelta), FromBullet(half))) {
            return RawHit{object, found->t, pose.getBasis() * ToBullet(found->normal)};
        }
        return std::nullopt;
    }
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float radius = static_cast<const btSphereShape*>(shape)->getRadius();
        if (const auto found =
                IntersectRaySphere(FromBullet(from), FromBullet(to - from), FromBullet(pose.getOrigin()), radius)) {
            return RawHit{object, found->t, ToBullet(found->normal)};
        }
        return std::nullopt;
    }
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), shape, pose, nearest);
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    return RawHit{object, nearest.m_closestHitFraction, nearest.m_hitNormalWorld};
}

struct SphereContacts : btCollisionWorld::ContactResultCallback {
    SphereContacts(const btCollisionObject& probe_, QueryFilter filter_) : probe(probe_), filter(filter_) {}
    // Only our filter: the broadphase groups would leave out colliders riding on a body.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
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

RaycastHit MakeHit(const RawHit& raw, const btVector3& from, const btVector3& to, float length) {
    const auto* entry = static_cast<const ColliderEntry*>(raw.object->getUserPointer());
    return {FromBullet(from.lerp(to, raw.fraction)), FromBullet(raw.normal.normalized()), raw.fraction * length,
            entry->collider, &entry->collider->Owner(), entry->carrier};
}

}  // namespace

bool PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    Impl& impl = *impl_;
    impl.rayHits.clear();
    const Vector3 unit = direction.Normalized();
    const float length = std::min(maxDistance, Physics::kMaxRayDistance);
    if (unit == Vector3::Zero() || !(length > 0.0f)) {
        return false;
    }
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

namespace {

// The broadphase hands hits over in the order of its tree, not along the ray.
bool Closer(const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; }

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask) {
    if (!Cast(origin, direction, maxDistance, layerMask) || impl_->rayHits.empty()) {
        return false;
    }
    const Impl& impl = *impl_;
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
    std::sort(impl.rayHits.begin(), impl.rayHits.end(), Closer);
    std::vector<RaycastHit> hits;
    hits.reserve(impl.rayHits.size());
    for (const RawHit& raw : impl.rayHits) {
        hits.push_back(MakeHit(raw, impl.rayFrom, impl.rayTo, impl.rayLength));
    }
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    if (!(radius > 0.0f)) {
        return {};
    }
    SyncIfStale();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    SphereContacts contacts(probe, {layerMask, queriesHitTriggers_});
    impl_->world.contactTest(&probe, contacts);
    return std::move(contacts.found);
}

}  // namespace engine
