/*
 * Checks generated meshes by their geometry instead of by stored vertex lists. ExpectWellFormed
 * tests the arrays, normals and winding, ExpectClosed the edges, and SignedVolume the enclosed
 * size; the first also checks the indices that the other two follow unchecked, so it is called
 * before them. DeepestCut measures how far a flat-faced mesh falls short of its round ideal, which
 * ties the coarser levels of detail to the error they declare. The last test uses those errors to
 * pick a level by its size on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLod.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

// Signed volume by the divergence theorem: positive only when every face
// points outwards, so it checks winding and size at once.
float SignedVolume(const Mesh& mesh) {
    float volume = 0.0f;
    // Adding to i also works for an empty mesh, where size() - 2 would wrap round to a huge value.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        // One sixth of the triple product is the signed volume of the tetrahedron between the
        // triangle and the origin. For a closed mesh the parts outside the solid cancel out,
        // wherever the origin lies.
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    }
    return volume;
}

// Welds vertices by position and checks that every edge is shared by
// exactly two triangles running it in opposite directions: no holes, no
// flipped faces.
void ExpectClosed(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> welded;
    std::vector<int> weldOf(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        // Rounds to a grid of 0.0001, so 0.5 becomes 5000, and corners computed twice with tiny
        // rounding differences normally get the same key.
        const auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // The size before insertion is the next free number; for a known position try_emplace
        // leaves the map alone and returns the number given earlier.
        weldOf[i] = welded.try_emplace(key, static_cast<int>(welded.size())).first->second;
    }
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const int from = weldOf[mesh.indices[i + k]];
            const int to = weldOf[mesh.indices[i + (k + 1) % 3]];
            // An edge whose ends weld into one point has no length and needs no partner.
            if (from != to) {
                ++directed[{from, to}];
            }
        }
    }
    int open = 0;
    for (const auto& [edge, uses] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        // A hole leaves an edge without its reverse, while a flipped or doubled face runs an edge
        // twice in one direction. A lone triangle would count 3.
        if (uses != 1 || reverse == directed.end() || reverse->second != 1) {
            ++open;
        }
    }
    EXPECT_EQ(open, 0) << "edges without exactly one opposite partner";
}

void ExpectWellFormed(const Mesh& mesh) {
    ASSERT_GT(mesh.TriangleCount(), 0);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (std::uint32_t index : mesh.indices) {
        ASSERT_LT(index, mesh.positions.size());
    }
    for (const Vector3& normal : mesh.normals) {
        EXPECT_NEAR(normal.Length(), 1.0f, 1e-4f);
    }
    // Shading normals lean the same way as the face they belong to.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3 face =
            Vector3::Cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
        for (int k = 0; k < 3; ++k) {
            // face is not normalised because only the sign counts. A triangle without area has a
            // zero face vector and fails too, as the comparison is strict.
            EXPECT_GT(Vector3::Dot(face, mesh.normals[mesh.indices[i + k]]), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(MeshBuilderTest, SolidsAreClosedOutwardFacingAndHoldTheirVolume) {
    const std::vector<Vector2> bottle = {{0.30f, 0.0f},  {0.32f, 0.05f}, {0.32f, 0.8f}, {0.26f, 0.95f},
                                         {0.10f, 1.10f}, {0.09f, 1.35f}, {0.10f, 1.40f}};
    // The area is 3·1 + 1·1 = 4, listed counter-clockwise; a second case runs it backwards and
    // must enclose the same volume.
    const std::vector<Vector2> lOutline = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        std::string name;
        std::function<Mesh()> build;
        float volume;
        float tolerance;
    };
    // Round shapes are built of flat faces and hold slightly less than the formula, so their
    // tolerances are wider. The capsule's length of 3 includes both caps: 3 - 2·0.5 = 2 is left
    // for the straight part.
    const Case cases[] = {
        {"box",
         [] {
             return MeshBuilder::Box({1, 2, 3});
         },
         6.0f, 1e-4f},
        {"sphere", [] { return MeshBuilder::Sphere(1.0f, 48, 32); }, 4.0f / 3.0f * kPi, 0.02f},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 64); }, kPi * 0.25f * 2.0f, 0.005f},
        {"capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, 48, 12); },
         kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.01f},
        {"cone", [] { return MeshBuilder::Cone(1.0f, 3.0f, 64); }, kPi, 0.005f},
        {"bottle lathe", [&] { return MeshBuilder::Lathe(bottle, 32); }, 0.0f, 0.0f},
        // A concave outline: ear clipping must not fill the notch.
        {"extruded L", [&] { return MeshBuilder::Extrude(lOutline, 0.5f); }, 4.0f * 0.5f, 1e-4f},
        {"extruded L, clockwise",
         [&] {
             return MeshBuilder::Extrude({lOutline.rbegin(), lOutline.rend()}, 0.5f);
         },
         4.0f * 0.5f, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh mesh = c.build();
        ExpectWellFormed(mesh);
        ExpectClosed(mesh);
        // The tolerance is relative, as the volume is divided by the expected one: 0.02 allows 2
        // %. Zero marks a shape without an expected volume, for which only the sign is checked.
        if (c.tolerance > 0.0f) {
            EXPECT_NEAR(SignedVolume(mesh) / c.volume, 1.0f, c.tolerance);
        } else {
            EXPECT_GT(SignedVolume(mesh), 0.0f);
        }
    }
}

TEST(MeshBuilderTest, FlatShapesFaceTheirDocumentedWay) {
    const Mesh quad = MeshBuilder::Quad(2, 1);
    const Mesh plane = MeshBuilder::Plane(4, 4);
    ExpectWellFormed(quad);
    ExpectWellFormed(plane);
    for (const Vector3& normal : quad.normals) {
        EXPECT_EQ(normal, (Vector3{0, 0, -1}));
    }
    for (const Vector3& normal : plane.normals) {
        EXPECT_EQ(normal, Vector3::Up());
    }
}

TEST(MeshBuilderTest, RingDiscPaintsEachRingItsColourFromTheBullseyeOutOnBothFaces) {
    const std::vector<Color> rings = {Color::FromBytes(255, 220, 0), Color::FromBytes(220, 30, 30),
                                      Color::FromBytes(40, 90, 220), Color::Black(), Color::White()};
    const float radius = 0.5f;
    const Mesh disc = MeshBuilder::RingDisc(radius, rings, 40);
    ExpectWellFormed(disc);

    const float ringWidth = radius / static_cast<float>(rings.size());
    // Per face (front towards -z, back towards +z), which rings were painted.
    std::vector<bool> seen[2] = {std::vector<bool>(rings.size(), false), std::vector<bool>(rings.size(), false)};
    for (std::size_t i = 0; i + 2 < disc.indices.size(); i += 3) {
        const std::uint32_t a = disc.indices[i];
        const Vector3 centroid =
            (disc.positions[a] + disc.positions[disc.indices[i + 1]] + disc.positions[disc.indices[i + 2]]) / 3.0f;
        EXPECT_NEAR(std::abs(disc.normals[a].z), 1.0f, 1e-5f) << "triangle " << i / 3 << " lies in the board";
        // Rings are 0.5 / 5 = 0.1 wide, so a centroid 0.25 from the middle falls in ring 2.
        // Corners would not do, because they lie on the borders between rings.
        const auto ring = static_cast<std::size_t>(std::hypot(centroid.x, centroid.y) / ringWidth);
        ASSERT_LT(ring, rings.size());
        seen[disc.normals[a].z > 0.0f ? 1 : 0][ring] = true;
        for (int k = 0; k < 3; ++k) {
            // All three corners must carry the flat ring colour, so neighbouring rings of
            // different colours cannot share vertices on their border.
            EXPECT_EQ(disc.colors[disc.indices[i + k]], rings[ring]) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(seen[0], std::vector<bool>(rings.size(), true)) << "front";
    EXPECT_EQ(seen[1], std::vector<bool>(rings.size(), true)) << "back";
}

TEST(MeshBuilderTest, AppendPlacesPartsAndKeepsNormalsPerpendicularUnderScale) {
    Mesh gun;
    gun.Append(MeshBuilder::Box({1, 1, 1}));
    // Scaling by 4 along x would stretch the normal (1, 0, 0) to length 4, which ExpectWellFormed
    // rejects. The second box's volume grows to 4·1·1, and moving or turning it changes nothing.
    const engine::Matrix4 placement = engine::Matrix4::TRS({0, 2, 0}, engine::Quaternion::Euler({0, 0, 45}), {4, 1, 1});
    gun.Append(MeshBuilder::Box({1, 1, 1}), placement);
    ExpectWellFormed(gun);
    ExpectClosed(gun);
    EXPECT_NEAR(SignedVolume(gun), 1.0f + 4.0f, 1e-3f);
}

// The depth of the deepest sample (corners, edge middles, centroids) below
// the ideal round surface, measured by `reach` (distance from the centre or
// from the axis).
float DeepestCut(const Mesh& mesh, float radius, const std::function<float(const Vector3&)>& reach) {
    float deepest = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        for (const Vector3& sample : {(a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) / 3.0f}) {
            // With radius 1, an edge middle at 0.98 counts as a cut of 0.02; samples on or outside
            // the surface leave the result alone.
            deepest = std::max(deepest, radius - reach(sample));
        }
    }
    return deepest;
}

TEST(MeshBuilderTest, RoundShapesComeWithCoarserStandInsThatStrayNoFurtherThanTheySay) {
    const auto fromCentre = [](const Vector3& p) { return p.Length(); };
    const auto fromAxis = [](const Vector3& p) { return std::hypot(p.x, p.z); };
    // Only the round wall of a cylinder is measured: its caps are flat at every level.
    const auto wallOnly = [](const Vector3& p) { return std::abs(p.y) < 0.49f ? std::hypot(p.x, p.z) : 1.0f; };
    // Returning 1.0, the radius, counts as no cut. Spokes and centroids of the inner ring lie well
    // inside the flat sheet and are ignored this way; the ring border at 0.5 still counts.
    const auto inPlane = [](const Vector3& p) { return std::hypot(p.x, p.y) > 0.45f ? std::hypot(p.x, p.y) : 1.0f; };
    struct Case {
        std::string name;
        Mesh mesh;
        float radius;
        std::function<float(const Vector3&)> reach;
        std::size_t levels;
        // A target is a sheet printed on both faces: its ring edges are shared by four triangles, not two.
        bool closed = true;
    };
    const Case cases[] = {
        {"sphere", MeshBuilder::Sphere(1.0f), 1.0f, fromCentre, 2},
        {"cylinder", MeshBuilder::Cylinder(1.0f, 1.0f, 24), 1.0f, wallOnly, 3},
        {"cone", MeshBuilder::Cone(1.0f, 1.0f), 1.0f, fromAxis, 2},
        {"capsule", MeshBuilder::Capsule(1.0f, 3.0f), 1.0f, fromAxis, 2},
        {"target", MeshBuilder::RingDisc(1.0f, {Color::White(), Color::Black()}), 1.0f, inPlane, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.mesh.lods.size(), c.levels);
        // Some measures report a large cut even for the full mesh, as the slope of a cone lies far
        // inside radius 1. Subtracting this base leaves only what a coarser level adds.
        const float fullCut = DeepestCut(c.mesh, c.radius, c.reach);
        int triangles = c.mesh.TriangleCount();
        float error = 0.0f;
        for (const engine::MeshLod& level : c.mesh.lods) {
            ExpectWellFormed(*level.mesh);
            if (c.closed) {
                ExpectClosed(*level.mesh);
            }
            EXPECT_LT(level.mesh->TriangleCount(), triangles);
            EXPECT_GT(level.error, error) << "coarser levels stray further";
            EXPECT_LE(DeepestCut(*level.mesh, c.radius, c.reach) - fullCut, level.error + 1e-4f);
            // Each level is compared with the one before it, so the list must run from fine to
            // coarse.
            triangles = level.mesh->TriangleCount();
            error = level.error;
        }
    }
    EXPECT_TRUE(MeshBuilder::Sphere(1.0f, 7, 6).lods.empty()) << "a stand-in keeps six segments at least";
    EXPECT_TRUE(MeshBuilder::Box({1, 1, 1}).lods.empty());
}

TEST(MeshBuilderTest, PaintingKeepsTheStandInsInStepAndAppendingDropsThem) {
    Mesh ball = MeshBuilder::Sphere(1.0f);
    ASSERT_FALSE(ball.lods.empty());
    ball.SetColor(Color::FromBytes(200, 0, 0));
    for (const engine::MeshLod& level : ball.lods) {
        EXPECT_EQ(level.mesh->colors, std::vector<Color>(level.mesh->positions.size(), Color::FromBytes(200, 0, 0)));
    }

    ball.Append(MeshBuilder::Box({1, 1, 1}));
    EXPECT_TRUE(ball.lods.empty());
}

TEST(MeshBuilderTest, TheCoarsestLevelWithinTheToleranceIsPicked) {
    const auto ball = std::make_shared<const Mesh>(MeshBuilder::Sphere(1.0f));
    ASSERT_EQ(ball->lods.size(), 2u);
    const float middle = ball->lods[0].error;
    const float coarse = ball->lods[1].error;
    struct Case {
        float pixelsPerUnit;
        const Mesh* expected;
    };
    const Case cases[] = {
        {2.0f / middle, ball.get()},
        {1.0f / middle, ball->lods[0].mesh.get()},
        {1.0f / coarse, ball->lods[1].mesh.get()},
        {0.01f, ball->lods[1].mesh.get()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::PickLevelOfDetail(ball, c.pixelsPerUnit, 1.0f).get(), c.expected) << c.pixelsPerUnit;
    }
}

}  // namespace
