// The round shapes of MeshBuilder, all spun from a profile.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshWinding.h"
#include "engine/render/RoundMeshLevels.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Profile bends sharper than this keep a hard edge (a bottle's shoulder is
// smooth, a cylinder's rim is not).
const float kCreaseCos = std::cos(50.0f * kPi / 180.0f);

// The outward normal of a profile segment, in (radius, height).
Vector2 SegmentNormal(const Vector2& a, const Vector2& b) {
    // Going up the profile, the right-hand side of each step is the outside. A wall rising from
    // (1, 0) to (1, 2) gives (1, 0), away from the axis, and a step out along the bottom gives (0,
    // -1), straight down. A profile listed top to bottom would turn every normal inwards.
    const Vector2 along = b - a;
    const float length = along.Length();
    // A segment too short to have a direction gets a zero normal, which LatheSurface takes as the
    // sign to skip it.
    return length > 1e-6f ? Vector2{along.y / length, -along.x / length} : Vector2{0.0f, 0.0f};
}

float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

Vector2 Normalized(const Vector2& v) {
    const float length = v.Length();
    return length > 1e-6f ? v / length : v;
}

// The profile with its open ends closed onto the axis.
std::vector<Vector2> ClosedProfile(const std::vector<Vector2>& profile) {
    // The caller must pass at least one point, since front and back are read unchecked. A
    // cylinder's (1, -1), (1, 1) becomes (0, -1), (1, -1), (1, 1), (0, 1), so its caps are
    // ordinary segments of the profile.
    std::vector<Vector2> closed;
    if (profile.front().x > 1e-6f) {
        closed.push_back({0.0f, profile.front().y});
    }
    closed.insert(closed.end(), profile.begin(), profile.end());
    if (profile.back().x > 1e-6f) {
        closed.push_back({0.0f, profile.back().y});
    }
    // A negative radius would put the ring on the far side of the axis, so it is pulled onto the
    // axis.
    for (Vector2& point : closed) {
        point.x = std::max(0.0f, point.x);
    }
    return closed;
}

// The lathed surface alone, with no coarser stand-ins.
Mesh LatheSurface(const std::vector<Vector2>& profile, int segments) {
    Mesh mesh;
    if (profile.size() < 2) {
        return mesh;
    }
    segments = std::max(3, segments);
    const std::vector<Vector2> points = ClosedProfile(profile);

    // The running length along the profile sets v, so texture is spread by distance and not by
    // point count. For the cylinder above the lengths are 0, 1, 3, 4, which gives v = 1, 0.75,
    // 0.25, 0 from bottom to top.
    std::vector<float> arc(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        arc[i] = arc[i - 1] + (points[i] - points[i - 1]).Length();
    }
    // Keeps the division for v defined when all the points coincide.
    const float totalArc = std::max(arc.back(), 1e-6f);

    for (std::size_t s = 0; s + 1 < points.size(); ++s) {
        const Vector2 a = points[s];
        const Vector2 b = points[s + 1];
        const Vector2 normal = SegmentNormal(a, b);
        if (normal.x == 0.0f && normal.y == 0.0f) {
            continue;
        }
        // Each end shares its normal with the neighbouring segment unless the bend is a crease.
        const auto endNormal = [&](std::size_t neighbour, bool before) {
            if ((before && neighbour == 0) || (!before && neighbour + 1 >= points.size())) {
                return normal;
            }
            const Vector2 other = before ? SegmentNormal(points[neighbour - 1], points[neighbour])
                                         : SegmentNormal(points[neighbour], points[neighbour + 1]);
            // A cylinder's rim gives a dot product of 0, below the limit of about 0.64, and stays
            // hard; a 12-ring sphere bends 15 degrees at a time, about 0.97, and is smoothed. A
            // zero-length neighbour also gives 0, so this segment keeps its own normal.
            return Dot(other, normal) >= kCreaseCos ? Normalized(other + normal) : normal;
        };
        const Vector2 normalA = endNormal(s, true);
        const Vector2 normalB = endNormal(s + 1, false);

        // Each segment adds vertices of its own, even where it meets the next, because the two
        // sides of a crease need different normals at one position.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        // One column more than there are segments: the last lies on the first but has u = 1
        // instead of 0, so the texture doesn't run backwards across the closing quad.
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = u * 2.0f * kPi;
            const float c = std::cos(angle);
            const float sn = std::sin(angle);
            AddVertex(mesh, {c * a.x, a.y, sn * a.x}, Vector3{c * normalA.x, normalA.y, sn * normalA.x}.Normalized(),
                      {u, 1.0f - arc[s] / totalArc});
            AddVertex(mesh, {c * b.x, b.y, sn * b.x}, Vector3{c * normalB.x, normalB.y, sn * normalB.x}.Normalized(),
                      {u, 1.0f - arc[s + 1] / totalArc});
        }
        for (int i = 0; i < segments; ++i) {
            // Vertices go in pairs, the lower ring's and then the upper ring's, so column i starts
            // at first + 2 * i and the next column two further on.
            const std::uint32_t a0 = first + 2 * i;
            const std::uint32_t b0 = a0 + 1;
            const std::uint32_t a1 = a0 + 2;
            const std::uint32_t b1 = a0 + 3;
            // The direction is taken at the middle of the quad, where it agrees with the flat
            // face, and AddFacingTriangle uses it to choose the winding.
            const float angle = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments) * 2.0f * kPi;
            const Vector3 outward{std::cos(angle) * normal.x, normal.y, std::sin(angle) * normal.x};
            // On the axis a ring collapses to a point and its quad to one triangle.
            if (a.x > 1e-6f) {
                AddFacingTriangle(mesh, a0, a1, b1, outward);
            }
            if (b.x > 1e-6f) {
                AddFacingTriangle(mesh, a0, b1, b0, outward);
            }
        }
    }
    return mesh;
}

std::vector<Vector2> SphereProfile(float radius, int rings) {
    rings = std::max(2, rings);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        // Runs from a quarter turn below the equator to a quarter turn above it, which keeps the
        // bottom-to-top order that SegmentNormal depends on.
        const float angle = -0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    // The cosine of a rounded quarter turn isn't exactly 0, and a large radius could lift the
    // remainder past the on-axis threshold, so both poles are set exactly.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return profile;
}

std::vector<Vector2> CapsuleProfile(float radius, float height, int capRings) {
    capRings = std::max(1, capRings);
    // Half the length of the straight wall. Radius 0.5 and height 2 give 0.5, so the caps are
    // centred at -0.5 and 0.5 and the ends reach -1 and 1. A height below twice the radius gives
    // 0, and the shape is a full sphere taller than asked.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vector2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float angle = -0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({std::cos(angle) * radius, std::sin(angle) * radius - straight});
    }
    // The equator point is listed again for the upper cap, and the wall is the segment between the
    // two. With no straight part they coincide and LatheSurface skips that segment.
    for (int i = 0; i <= capRings; ++i) {
        const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({std::cos(angle) * radius, std::sin(angle) * radius + straight});
    }
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return profile;
}

}  // namespace

Mesh MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments) {
    float widest = 0.0f;
    for (const Vector2& point : profile) {
        widest = std::max(widest, point.x);
    }
    return BuildRoundMesh({.build = [&profile](int around, int) { return LatheSurface(profile, around); },
                           .segments = segments,
                           .radius = widest});
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings) {
    return BuildRoundMesh(
        {.build = [radius](int around, int along) { return LatheSurface(SphereProfile(radius, along), around); },
         .segments = segments,
         .radius = radius,
         .rings = std::max(2, rings),
         .ringArc = kPi,
         .fewestRings = 2});
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float half = height * 0.5f;
    return Lathe({{radius, -half}, {radius, half}}, segments);
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    const auto build = [radius, height](int around, int along) {
        return LatheSurface(CapsuleProfile(radius, height, along), around);
    };
    // capRings counts the rings of one cap, so the arc they share is a quarter turn and not the
    // sphere's half.
    return BuildRoundMesh({.build = build,
                           .segments = segments,
                           .radius = radius,
                           .rings = std::max(1, capRings),
                           .ringArc = 0.5f * kPi});
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
    // Only the base is off the axis, so only it gets a cap.
    return Lathe({{radius, 0.0f}, {0.0f, height}}, segments);
}

}  // namespace engine
