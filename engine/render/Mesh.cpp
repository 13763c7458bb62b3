/*
 * Joins meshes into one and repaints them, keeping the optional channels either empty or as long
 * as the positions, and raising the revision after each edit so that the renderer uploads again.
 */
#include "engine/render/Mesh.h"

#include <memory>
#include <utility>

namespace engine {

void Mesh::Append(const Mesh& other, const Matrix4& placement) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    const std::size_t before = positions.size();
    // An empty mesh takes on the channels of the first part added.
    const auto keeps = [&](std::size_t ownSize, std::size_t otherSize) {
        // A mesh of 8 positions without colours stays without them even if the part has some; one
        // with 8 colours keeps the channel, and the loop pads it where the part has none.
        return before == 0 ? otherSize == other.positions.size() && otherSize > 0 : ownSize == before;
    };
    // Settled before the loop, because the sizes compared here grow with each vertex added.
    const bool hadNormals = keeps(normals.size(), other.normals.size());
    const bool hadUvs = keeps(uvs.size(), other.uvs.size());
    const bool hadColors = keeps(colors.size(), other.colors.size());

    // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
    const Matrix4 normalMatrix = placement.Inverse();
    for (int i = 0; i < other.VertexCount(); ++i) {
        positions.push_back(placement.MultiplyPoint3x4(other.positions[i]));
        if (hadNormals) {
            Vector3 normal = i < static_cast<int>(other.normals.size()) ? other.normals[i] : Vector3::Up();
            // Reading the inverse's columns as rows does the transposing.
            normal = {Vector3::Dot({normalMatrix.At(0, 0), normalMatrix.At(1, 0), normalMatrix.At(2, 0)}, normal),
                      Vector3::Dot({normalMatrix.At(0, 1), normalMatrix.At(1, 1), normalMatrix.At(2, 1)}, normal),
                      Vector3::Dot({normalMatrix.At(0, 2), normalMatrix.At(1, 2), normalMatrix.At(2, 2)}, normal)};
            normals.push_back(normal.Normalized());
        }
        if (hadUvs) {
            uvs.push_back(i < static_cast<int>(other.uvs.size()) ? other.uvs[i] : Vector2::Zero());
        }
        if (hadColors) {
            colors.push_back(i < static_cast<int>(other.colors.size()) ? other.colors[i] : Color::White());
        }
    }
    for (std::uint32_t index : other.indices) {
        // The part's indices count from its own first vertex: with 4 vertices already here, its
        // index 2 becomes 6.
        indices.push_back(base + index);
    }
    lods.clear();
    MarkChanged();
}

void Mesh::SetColor(const Color& color) {
    colors.assign(positions.size(), color);
    for (MeshLod& level : lods) {
        Mesh painted = *level.mesh;
        painted.SetColor(color);
        level.mesh = std::make_shared<const Mesh>(std::move(painted));
    }
    MarkChanged();
}

}  // namespace engine
