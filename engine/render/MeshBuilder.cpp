/*
 * Builds simple shapes as triangle meshes: rectangles put together into boxes, planes and quads,
 * an outline drawn out into a solid, and a disc of coloured rings. The shapes are centred on the
 * origin, except that an extruded outline keeps its own x and y. Vertices are shared only within
 * one flat face, so each face has its own normal and uvs and edges stay sharp.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MeshWinding.h"
#include "engine/render/PolygonTriangulator.h"
#include "engine/render/RoundMeshLevels.h"

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A rectangle centred on `centre`, spanning ±halfU along `u` and ±halfV along `v`.
void AddRectangle(Mesh& mesh, const Vector3& centre, const Vector3& u, const Vector3& v, const Vector3& normal) {
    // The corner at -v takes uv v = 1, a bitmap's bottom row, so pictures stand upright along `v`.
    const std::uint32_t a = AddVertex(mesh, centre - u - v, normal, {0.0f, 1.0f});
    const std::uint32_t b = AddVertex(mesh, centre + u - v, normal, {1.0f, 1.0f});
    const std::uint32_t c = AddVertex(mesh, centre + u + v, normal, {1.0f, 0.0f});
    const std::uint32_t d = AddVertex(mesh, centre - u + v, normal, {0.0f, 0.0f});
    AddFacingTriangle(mesh, a, b, c, normal);
    AddFacingTriangle(mesh, a, c, d, normal);
}

// One flat ring between two radii in the plane z = `z`, facing `normal`.
void AddAnnulus(Mesh& mesh, float inner, float outer, float z, const Vector3& normal, const Color& color, int segments,
                float outerRadius) {
    // Lays one picture over the whole disc, which is why the disc's radius is used and not the
    // ring's: at radius 2 the point (1, 0) gets uv (0.75, 0.5). The y term is subtracted because
    // uv v grows downwards.
    const auto uvAt = [outerRadius](float x, float y) {
        return Vector2{0.5f + x / (2.0f * outerRadius), 0.5f - y / (2.0f * outerRadius)};
    };
    // Without a hole the surface is a fan around one centre vertex; the ring form below would put
    // triangles without area at the centre.
    if (inner <= 0.0f) {
        const std::uint32_t centre = AddVertex(mesh, {0.0f, 0.0f, z}, normal, uvAt(0.0f, 0.0f), color);
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        // One vertex more than there are segments: the last repeats the first position, so `first
        // + i + 1` needs no wrapping. Eight segments make nine rim vertices.
        for (int i = 0; i <= segments; ++i) {
            const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
            const float x = std::cos(angle) * outer;
            const float y = std::sin(angle) * outer;
            AddVertex(mesh, {x, y, z}, normal, uvAt(x, y), color);
        }
        for (int i = 0; i < segments; ++i) {
            AddFacingTriangle(mesh, centre, first + i, first + i + 1, normal);
        }
        return;
    }
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Inner and outer vertices alternate, so each step around the ring adds two; the index
        // arithmetic below depends on this order.
        AddVertex(mesh, {c * inner, s * inner, z}, normal, uvAt(c * inner, s * inner), color);
        AddVertex(mesh, {c * outer, s * outer, z}, normal, uvAt(c * outer, s * outer), color);
    }
    for (int i = 0; i < segments; ++i) {
        // For segment 1 the corners are 2 and 3 on this spoke and 4 and 5 on the next, counted
        // from `first`, giving the triangles 2, 3, 5 and 2, 5, 4.
        const std::uint32_t in0 = first + 2 * i;
        AddFacingTriangle(mesh, in0, in0 + 1, in0 + 3, normal);
        AddFacingTriangle(mesh, in0, in0 + 3, in0 + 2, normal);
    }
}

Mesh RingDiscSurface(float radius, const std::vector<Color>& ringColors, int segments) {
    Mesh mesh;
    segments = std::max(3, segments);
    const std::vector<Color> colors = ringColors.empty() ? std::vector<Color>{Color::White()} : ringColors;
    // All rings are equally wide, the first colour innermost: radius 1 with four colours gives
    // 0.25 each, so ring 2 spans 0.5 to 0.75. An empty list was replaced by one white ring, which
    // also avoids dividing by zero.
    const float width = radius / static_cast<float>(colors.size());
    // Both faces carry the print and share the plane: with back faces culled only one of them is ever drawn, so
    // they cannot fight over depth, and a board turned away still shows its rings.
    for (const Vector3& facing : {-Vector3::Forward(), Vector3::Forward()}) {
        for (std::size_t ring = 0; ring < colors.size(); ++ring) {
            const auto inner = static_cast<float>(ring) * width;
            AddAnnulus(mesh, inner, inner + width, 0.0f, facing, colors[ring], segments, radius);
        }
    }
    return mesh;
}

}  // namespace

// Each face is a rectangle pushed out by half the size. Its `u` points to the right as seen from
// outside, hence the changing signs; flipping one would mirror the texture on that face.
Mesh MeshBuilder::Box(const Vector3& size) {
    Mesh mesh;
    const Vector3 h = size * 0.5f;
    AddRectangle(mesh, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, Vector3::Right());
    AddRectangle(mesh, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, -Vector3::Right());
    AddRectangle(mesh, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, Vector3::Up());
    AddRectangle(mesh, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, -Vector3::Up());
    AddRectangle(mesh, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, Vector3::Forward());
    AddRectangle(mesh, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, -Vector3::Forward());
    return mesh;
}

// Lies flat facing up, with the top of the texture towards +z.
Mesh MeshBuilder::Plane(float width, float depth) {
    Mesh mesh;
    AddRectangle(mesh, Vector3::Zero(), {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, Vector3::Up());
    return mesh;
}

// Stands upright facing -z, towards a viewer who looks along +z.
Mesh MeshBuilder::Quad(float width, float height) {
    Mesh mesh;
    AddRectangle(mesh, Vector3::Zero(), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, -Vector3::Forward());
    return mesh;
}

// Triangulates the outline once, uses the result for the caps at both ends of the depth, then adds
// one wall per edge.
Mesh MeshBuilder::Extrude(const std::vector<Vector2>& outline, float depth) {
    Mesh mesh;
    std::vector<Vector2> ring = outline;
    // The wall normals below point outwards only for a ring that runs counter-clockwise, so one
    // given the other way round is reversed.
    if (PolygonTriangulator::SignedArea(ring) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    const std::vector<std::uint32_t> triangles = PolygonTriangulator::Triangulate(ring);
    const float half = depth * 0.5f;

    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    if (!ring.empty()) {
        const auto [lowX, highX] =
            std::minmax_element(ring.begin(), ring.end(), [](auto a, auto b) { return a.x < b.x; });
        const auto [lowY, highY] =
            std::minmax_element(ring.begin(), ring.end(), [](auto a, auto b) { return a.y < b.y; });
        minX = lowX->x, maxX = highX->x, minY = lowY->y, maxY = highY->y;
    }
    const auto uvAt = [&](const Vector2& p) {
        // Stretches the texture over the outline's bounding box, top row at the highest y: with x
        // from -1 to 3, a point at x 0 gets u 0.25. The tiny minimum avoids dividing by zero when
        // the outline has no width or height.
        return Vector2{(p.x - minX) / std::max(1e-6f, maxX - minX), (maxY - p.y) / std::max(1e-6f, maxY - minY)};
    };

    for (const float z : {-half, half}) {
        const Vector3 normal{0.0f, 0.0f, z < 0.0f ? -1.0f : 1.0f};
        // The triangles index the ring from 0, so each cap shifts them to where its own vertices
        // begin.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vector2& p : ring) {
            AddVertex(mesh, {p.x, p.y, z}, normal, uvAt(p));
        }
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            AddFacingTriangle(mesh, first + triangles[t], first + triangles[t + 1], first + triangles[t + 2], normal);
        }
    }
    // Walls get their own vertices so the silhouette's edges stay crisp.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2& a = ring[i];
        // The modulo joins the last point back to the first.
        const Vector2& b = ring[(i + 1) % ring.size()];
        // The edge turned a quarter clockwise: from (0, 0) to (1, 0) it gives (0, -1), away from a
        // ring whose inside lies to the left of its edges.
        const Vector3 normal = Vector3{b.y - a.y, a.x - b.x, 0.0f}.Normalized();
        // Two equal neighbouring points have no direction between them and get no wall.
        if (normal == Vector3::Zero()) {
            continue;
        }
        const std::uint32_t a0 = AddVertex(mesh, {a.x, a.y, -half}, normal, {0.0f, 0.0f});
        const std::uint32_t b0 = AddVertex(mesh, {b.x, b.y, -half}, normal, {1.0f, 0.0f});
        const std::uint32_t b1 = AddVertex(mesh, {b.x, b.y, half}, normal, {1.0f, 1.0f});
        const std::uint32_t a1 = AddVertex(mesh, {a.x, a.y, half}, normal, {0.0f, 1.0f});
        AddFacingTriangle(mesh, a0, b0, b1, normal);
        AddFacingTriangle(mesh, a0, b1, a1, normal);
    }
    return mesh;
}

// Passes on a function that can build the disc for any number of segments, ignoring the second
// count because a flat disc is divided only around. It captures the arguments by reference, so it
// must not be kept beyond this call.
Mesh MeshBuilder::RingDisc(float radius, const std::vector<Color>& ringColors, int segments) {
    return BuildRoundMesh({.build = [&](int around, int) { return RingDiscSurface(radius, ringColors, around); },
                           .segments = std::max(3, segments),
                           .radius = radius});
}

}  // namespace engine
