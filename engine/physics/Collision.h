#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a component hears when its object starts touching another: the other
// side of the contact, seen from the receiving object.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    // Points from the other object towards the receiver.
    Vector3 normal;
    // The receiver's velocity relative to the other object's.
    Vector3 relativeVelocity;
};

// Implemented by components that want to know when their object starts
// touching something; called once when a contact pair begins.
class ICollisionHandler {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~ICollisionHandler() = default;
};

}  // namespace engine
