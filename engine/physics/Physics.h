#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
};

// Queries and settings of the current runtime's physics world. Layer masks
// have bit n set for layer n. Colliders are placed where their objects are
// once per frame, before the first query or step; code that moves objects
// and casts again in the same frame calls SyncTransforms in between.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Far enough for any scene here, near enough for float precision.
    static constexpr float kMaxRayDistance = 10000.0f;

    // The nearest collider along the ray within `maxDistance`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers);
    // Every collider along the ray within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kMaxRayDistance, int layerMask = kAllLayers);
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers);

    // Whether queries find trigger colliders; they do unless told otherwise.
    static void SetQueriesHitTriggers(bool hit);
    static void SyncTransforms();
};

}  // namespace engine
