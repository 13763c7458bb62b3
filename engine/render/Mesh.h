#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshLod.h"

namespace engine {

// Triangles kept on the CPU. The renderer uploads a mesh the first time it
// is drawn and again whenever `revision` has moved on, so whoever edits the
// arrays calls MarkChanged. Normals, uvs and colours are optional: when
// present they have one entry per position. uv v = 0 is a bitmap's top row.
// Front faces wind clockwise seen from outside, as suits our left-handed
// world: the face normal is Cross(b - a, c - a). The builders of round
// shapes add coarser stand-ins in `lods`; whoever reshapes the arrays by hand
// clears them, or the renderer will keep drawing the old shape from afar.
struct Mesh {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    std::uint32_t revision = 0;
    // Finest first.
    std::vector<MeshLod> lods;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void MarkChanged() { ++revision; }

    // Adds another mesh placed by `placement`; missing channels are filled
    // (white colours, zero uvs) so parts built differently combine into one.
    // The stand-ins go: they lack the part added.
    void Append(const Mesh& other, const Matrix4& placement = Matrix4::Identity());
    // Paints every vertex one colour, the stand-ins' too.
    void SetColor(const Color& color);
};

}  // namespace engine
