#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Runtime;

// The collision and dynamics world of one runtime. It lives on a hidden
// object that survives scene loads, made the first time a collider, body or
// query needs it. In the runtime's physics stage, after Update and before
// LateUpdate, it steps the simulation by the scaled frame time in fixed
// steps of 1/60 s (so slow motion slows bodies and a time scale of zero
// freezes them), moves objects after their bodies and tells both sides of
// every contact that has just begun.
class PhysicsWorld final : public Component {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    // The current runtime's world, made on first use; null with no runtime.
    static PhysicsWorld* Instance();
    // The current runtime's world if one has been made.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Turns the collider on the body's object into a simulated body, or back.
    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);

    // Places every collider where its object is now.
    void SyncTransforms();
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask);

    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    Vector3 Gravity() const;

private:
    struct Impl;

    // The runtime's physics stage.
    void Step();

    // Enters a collider as a body, a rider on a body, or a fixed collider.
    void Enter(Collider& collider);
    // Enters again every collider on and under the body's object.
    void ReenterUnder(Rigidbody& body);
    // Syncs unless that already happened this frame and nothing was added since.
    void SyncIfStale();
    // Casts the ray and leaves what it struck, in no order, in the world's list of hits; false when there is no ray.
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask);
    void ReportNewContacts();

    std::unique_ptr<Impl> impl_;
    // The runtime whose physics stage runs Step, until this world goes.
    Runtime* stageRuntime_ = nullptr;
    // The body being switched off, which the colliders under it must no longer see.
    const Rigidbody* leaving_ = nullptr;
    bool queriesHitTriggers_ = true;
    bool stale_ = true;
    long long syncedFrame_ = -1;
};

}  // namespace engine
