/*
 * Checks the four maps' themes and the scenery built from them. Some tests read only GetMapTheme:
 * the anchors' positions, their fit in the play areas of the shipped data, and the differences
 * between maps. Others call BuildMapEnvironment inside a harness and look at the sky, sun, ground
 * and props, or cast a ray from the eye through the prop meshes to each anchor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/MapTheme.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

using engine::Vector3;

// Every test here loops over this list, so a map left out of it goes unchecked.
constexpr GameMap kMaps[] = {GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB};

TEST(MapThemeTest, EveryMapBuildsItsSkySunGroundStandAndProps) {
    for (const GameMap map : kMaps) {
        SCOPED_TRACE(ToString(map));
        // A new harness for each map, so that the sun found below is this map's and not one left
        // from the map before.
        testsupport::SceneHarness harness;
        const MapTheme& theme = GetMapTheme(map);
        engine::GameObject* root = BuildMapEnvironment(map);
        harness.Frame();

        EXPECT_EQ(engine::RenderSettings::Sky().top, theme.sky.top);
        EXPECT_EQ(engine::RenderSettings::AmbientLight(), theme.ambient);
        const engine::Light* sun = engine::Light::FindSun(harness.Runtime());
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->GetColor(), theme.sunColor);
        // Direction is the way the light travels, so a negative y points down.
        EXPECT_LT(sun->Direction().y, -0.3f) << "the light comes from above";

        const engine::GameObject* ground = root->Find("Ground");
        ASSERT_NE(ground, nullptr);
        ASSERT_NE(ground->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_GT(ground->GetComponent<engine::MeshRenderer>()->GetMesh()->VertexCount(), 0);
        EXPECT_FALSE(root->Find("Props")->GetComponentsInChildren<engine::MeshRenderer>().empty());
    }
}

TEST(MapThemeTest, TargetAnchorsAreInTheClearAreaAheadOfTheStandNearAndFar) {
    for (const GameMap map : kMaps) {
        SCOPED_TRACE(ToString(map));
        const auto& anchors = GetMapTheme(map).targetAnchors;
        ASSERT_FALSE(anchors.empty());
        // Both start outside the allowed range of 5 to 30, so the first valid anchor replaces
        // them.
        float nearest = 100.0f, farthest = 0.0f;
        for (const Vector3& anchor : anchors) {
            EXPECT_GE(anchor.z, 5.0f);
            EXPECT_LE(anchor.z, 30.0f);
            // The allowed width grows with distance: at z = 10 an anchor may lie up to 8 to either
            // side, at z = 5 only 4.
            EXPECT_LT(std::abs(anchor.x), anchor.z * 0.8f) << "inside the view from the stand";
            EXPECT_GT(anchor.y, 0.3f);
            EXPECT_LT(anchor.y, 2.5f);
            nearest = std::min(nearest, anchor.z);
            farthest = std::max(farthest, anchor.z);
        }
        // Together these ask for a spread, with at least one anchor no further than 10 and one at
        // 20 or beyond.
        EXPECT_LE(nearest, 10.0f);
        EXPECT_GE(farthest, 20.0f);
    }
}

// Levels stand their targets on the map's own tables and shelves, so those lie where the data check lets them.
TEST(MapThemeTest, EveryTargetAnchorLiesInItsMapsPlayArea) {
    engine::DataProblems problems;
    const GameData data = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    for (const GameMap map : kMaps) {
        SCOPED_TRACE(ToString(map));
        const auto area = data.playAreas.find(map);
        // Stops here if the map has no play area, because the loop below dereferences the
        // iterator.
        ASSERT_NE(area, data.playAreas.end());
        for (const Vector3& anchor : GetMapTheme(map).targetAnchors) {
            EXPECT_TRUE(area->second.Contains(anchor)) << anchor.x << ", " << anchor.y << ", " << anchor.z;
        }
    }
}

// Möller–Trumbore: the distance along `direction` (a unit vector) at which the segment meets the triangle.
std::optional<float> Hit(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                         const Vector3& c) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle's plane, and dividing by
    // it would give useless numbers. The absolute value lets triangles facing either way count as
    // hits.
    if (std::abs(det) < 1e-9f) {
        return std::nullopt;
    }
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) / det;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q) / det;
    const float t = Vector3::Dot(e2, q) / det;
    // u and v are the weights of b and c at the meeting point, which is inside the triangle when
    // neither is negative and they add up to at most 1. A t of zero or less lies at or behind the
    // origin.
    if (u < 0.0f || v < 0.0f || u + v > 1.0f || t <= 0.0f) {
        return std::nullopt;
    }
    return t;
}

TEST(MapThemeTest, NothingStandsBetweenTheEyeAndATargetAnchor) {
    const Vector3 eye{0.0f, 1.6f, 0.0f};
    for (const GameMap map : kMaps) {
        testsupport::SceneHarness harness;
        const engine::GameObject* props = BuildMapEnvironment(map)->Find("Props");
        for (const Vector3& anchor : GetMapTheme(map).targetAnchors) {
            SCOPED_TRACE(::testing::Message()
                         << ToString(map) << " anchor " << anchor.x << "," << anchor.y << "," << anchor.z);
            // A target stands on the anchor; its own table or carrier is right there, so stop short of it.
            const Vector3 target = anchor + Vector3{0.0f, 0.3f, 0.0f};
            const Vector3 direction = (target - eye).Normalized();
            // For an anchor at (0, 1.3, 10) the target is level with the eye and 10 away, so the
            // reach is 9.3: a surface at 9.0 blocks the view, one at 9.5 does not.
            const float reach = (target - eye).Length() - 0.7f;
            for (const engine::MeshRenderer* part : props->GetComponentsInChildren<engine::MeshRenderer>()) {
                // The positions are compared with the eye as they stand, without any transform, so
                // the check is right only while the props' vertices are already in world space.
                const engine::Mesh& mesh = *part->GetMesh();
                // Three indices make a triangle, and the bound keeps i + 2 inside the list.
                for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                    const std::optional<float> t =
                        Hit(eye, direction, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                            mesh.positions[mesh.indices[i + 2]]);
                    // The message reads t only when the assertion fails, and then t is known to
                    // hold a value.
                    ASSERT_FALSE(t && *t < reach) << "blocked " << *t << " m out";
                }
            }
        }
    }
}

TEST(MapThemeTest, TheFourMapsLookDifferent) {
    for (std::size_t i = 0; i < std::size(kMaps); ++i) {
        // Starting at i + 1 compares each pair once, six pairs for four maps.
        for (std::size_t j = i + 1; j < std::size(kMaps); ++j) {
            const MapTheme& a = GetMapTheme(kMaps[i]);
            const MapTheme& b = GetMapTheme(kMaps[j]);
            // Two skies may share the top or the horizon colour but not both, while the sun
            // colours must differ in every pair.
            EXPECT_FALSE(a.sky.top == b.sky.top && a.sky.horizon == b.sky.horizon)
                << ToString(kMaps[i]) << " and " << ToString(kMaps[j]);
            EXPECT_NE(a.sunColor, b.sunColor);
        }
    }
}

}  // namespace
}  // namespace game
