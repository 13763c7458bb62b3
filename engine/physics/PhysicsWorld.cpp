#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HandlerCalls.h"
#include "engine/physics/PhysicsStepHandler.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

// The world itself and what it holds: stepping, entering and leaving colliders and bodies, keeping them
// where their objects are.
namespace engine {
namespace {

// A frame may be as long as the runtime's longest step (a third of a
// second); this covers it at 60 steps a second with room to spare.
constexpr int kMaxSubSteps = 24;

struct WorldRegistration {
    Runtime* runtime = nullptr;
    Ref<PhysicsWorld> world;
};

WorldRegistration& RegisteredWorld() {
    static WorldRegistration registration;
    return registration;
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

}  // namespace

PhysicsWorld::Impl::Impl() : configuration(SmallPools()) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.setInternalTickCallback(&Impl::BeforeStep, this, true);
    world.setInternalTickCallback(&Impl::AfterStep, this, false);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [collider, entry] : entries) {
        world.removeCollisionObject(entry->object.get());
    }
}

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

// Each force acts for one fixed step, however many steps a frame takes.
// Bullet adds gravity once per frame, so it goes back on for the next step.
void PhysicsWorld::Impl::AfterStep(btDynamicsWorld* world, btScalar) {
    auto* discrete = static_cast<btDiscreteDynamicsWorld*>(world);
    discrete->clearForces();
    discrete->applyGravity();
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
        const int mask =
            rider ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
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
    const WorldRegistration& registration = RegisteredWorld();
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
    RegisteredWorld() = {runtime, world};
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

}  // namespace engine
