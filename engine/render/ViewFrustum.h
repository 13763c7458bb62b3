#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Matrix4.h"

namespace engine {

struct BoundingSphere {
    Vector3 centre;
    float radius = 0.0f;

    // A sphere around all the points (not the smallest, but close and cheap).
    static BoundingSphere Enclose(const std::vector<Vector3>& points);
};

// The six planes of what a camera sees, taken from its view-projection
// matrix, so the renderer can skip meshes that are wholly outside.
class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4& viewProjection);

    // True unless the sphere lies entirely outside one of the planes.
    bool Intersects(const BoundingSphere& sphere) const;

private:
    struct Plane {
        Vector3 normal;
        float distance = 0.0f;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace engine
