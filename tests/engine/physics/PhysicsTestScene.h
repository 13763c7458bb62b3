/*
 * Shared scene for the physics tests: a harness with a running world, and helpers that build named
 * objects at a position. A box gets no rigidbody and so stays a fixed collider, while a ball gets
 * a sphere collider and a rigidbody.
 */
#pragma once

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

// A fresh world past its first (zero-length) frame, with helpers that place
// unit-sized colliders.
class PhysicsScene {
public:
    PhysicsScene() { harness.Frame(); }

    // Static because the object goes into the engine's current world, not into this class; a scene
    // must still exist for there to be one.
    static engine::BoxCollider* Box(const char* name, const engine::Vector3& position,
                                    const engine::Vector3& size = engine::Vector3::One()) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static engine::Rigidbody* Ball(const char* name, const engine::Vector3& position, bool gravity = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        // With its default radius of 0.5, a ball rests with its centre half a unit above a floor.
        object->AddComponent<engine::SphereCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(gravity);
        return body;
    }

    testsupport::SceneHarness harness;
};

}  // namespace physicstest
