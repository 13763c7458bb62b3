#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/MapTheme.h"

namespace game {
namespace {

constexpr GameMap kMaps[] = {GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB};

TEST(MapThemeTest, EveryMapBuildsItsSkySunGroundStandAndProps) {
    for (const GameMap map : kMaps) {
        SCOPED_TRACE(ToString(map));
        testsupport::SceneHarness harness;
        const MapTheme& theme = GetMapTheme(map);
        engine::GameObject* root = BuildMapEnvironment(map);
        harness.Frame();

        EXPECT_EQ(engine::RenderSettings::Sky().top, theme.sky.top);
        EXPECT_EQ(engine::RenderSettings::AmbientLight(), theme.ambient);
        const engine::Light* sun = engine::Light::FindSun(harness.Runtime());
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->GetColor(), theme.sunColor);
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
        float nearest = 100.0f, farthest = 0.0f;
        for (const engine::Vector3& anchor : anchors) {
            EXPECT_GE(anchor.z, 5.0f);
            EXPECT_LE(anchor.z, 30.0f);
            EXPECT_LT(std::abs(anchor.x), anchor.z * 0.8f) << "inside the view from the stand";
            EXPECT_GT(anchor.y, 0.3f);
            EXPECT_LT(anchor.y, 2.5f);
            nearest = std::min(nearest, anchor.z);
            farthest = std::max(farthest, anchor.z);
        }
        EXPECT_LE(nearest, 10.0f);
        EXPECT_GE(farthest, 20.0f);
    }
}

TEST(MapThemeTest, TheFourMapsLookDifferent) {
    for (std::size_t i = 0; i < std::size(kMaps); ++i) {
        for (std::size_t j = i + 1; j < std::size(kMaps); ++j) {
            const MapTheme& a = GetMapTheme(kMaps[i]);
            const MapTheme& b = GetMapTheme(kMaps[j]);
            EXPECT_FALSE(a.sky.top == b.sky.top && a.sky.horizon == b.sky.horizon)
                << ToString(kMaps[i]) << " and " << ToString(kMaps[j]);
            EXPECT_NE(a.sunColor, b.sunColor);
        }
    }
}

}  // namespace
}  // namespace game
