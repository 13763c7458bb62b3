#pragma once

#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

// Adds triangle a, b, c to `mesh`, wound so that its face points along
// `outward`. Builders say which way a face should look instead of getting
// each vertex order right by hand.
inline void AddFacingTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    const Vector3& pa = mesh.positions[a];
    const Vector3 face = Vector3::Cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    if (Vector3::Dot(face, outward) < 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
    } else {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

inline std::uint32_t AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv,
                               const Color& color = Color::White()) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

}  // namespace engine
