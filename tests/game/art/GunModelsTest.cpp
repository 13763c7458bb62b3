/*
 * Builds each gun's model and measures it from its mesh vertices, then compares the result with
 * the gun's description in GunModel: muzzle, hold position and scope. The fixture's Build feeds a
 * fresh model into Measure, which gathers one bounding box and a vertex count over all the
 * renderers. The tests check proportions, differences between guns and layers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/GunModels.h"

namespace game {
namespace {

using engine::Vector3;

// Starts inside out, with the minimum at the largest float and the maximum at the lowest, so the
// first vertex sets both. With no vertices Size() is meaningless, so check the count first.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
    int vertices = 0;
    Vector3 Size() const { return max - min; }
};

// The parts of a model sit at their parent's origin, so their vertices are already in gun space.
Bounds Measure(const engine::GameObject* gun) {
    Bounds bounds;
    for (const engine::MeshRenderer* renderer : gun->GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const Vector3& p : renderer->GetMesh()->positions) {
            bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z)};
            bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z)};
        }
        bounds.vertices += renderer->GetMesh()->VertexCount();
    }
    return bounds;
}

class GunModelsTest : public ::testing::Test {
protected:
    // Each call builds another model, and earlier ones are not destroyed here. Measuring goes by
    // the given model's own children, so they don't mix.
    Bounds Build(GunNames gun) { return Measure(BuildGunModel(gun, nullptr)); }
    testsupport::SceneHarness harness;
};

TEST_F(GunModelsTest, EveryGunIsALongThinModelPointingForwardWithItsMuzzleAtTheFront) {
    // Casting every integer in the range relies on the enum's values having no gaps.
    for (int i = FirstValue<GunNames>; i <= LastValue<GunNames>; ++i) {
        const auto gun = static_cast<GunNames>(i);
        SCOPED_TRACE(ToString(gun));
        const Bounds bounds = Build(gun);
        ASSERT_GT(bounds.vertices, 0);
        const Vector3 size = bounds.Size();
        EXPECT_GE(size.z, 0.15f);
        EXPECT_LE(size.z, 1.6f);
        EXPECT_GT(size.z, size.x * 1.5f) << "the barrel runs along z";
        EXPECT_LT(size.x, 0.3f);
        EXPECT_LT(size.y, 0.45f);
        // The hand holds the grip at the origin.
        EXPECT_LT(bounds.min.y, 0.0f);
        EXPECT_LT(bounds.min.z, 0.0f);
        EXPECT_GT(bounds.max.z, 0.1f);

        const Vector3 muzzle = GunModel(gun).muzzle;
        // The muzzle is written down apart from the mesh, so a barrel that changes length by more
        // than 0.03 needs its muzzle moved too.
        EXPECT_NEAR(muzzle.z, bounds.max.z, 0.03f) << "the shot leaves from the front of the gun";
        EXPECT_GT(muzzle.y, 0.0f);
        EXPECT_NEAR(muzzle.x, 0.0f, 0.01f);

        // Held in the lower right, in front of the eye.
        const Vector3 hold = GunModel(gun).hold;
        EXPECT_GT(hold.x, 0.1f);
        EXPECT_LT(hold.y, -0.1f);
        EXPECT_GT(hold.z, 0.3f);
    }
}

TEST_F(GunModelsTest, TheTenGunsAreDistinctAndSizedByKind) {
    std::set<std::tuple<int, int, int>> shapes;
    for (int i = FirstValue<GunNames>; i <= LastValue<GunNames>; ++i) {
        const Bounds bounds = Build(static_cast<GunNames>(i));
        // Vertex count plus length and height in whole hundredths, cut and not rounded: a length
        // of 0.347 counts as 34. The set drops equal entries, so its size reaches the number of
        // guns only when no two match in all three.
        shapes.insert(
            {bounds.vertices, static_cast<int>(bounds.Size().z * 100.0f), static_cast<int>(bounds.Size().y * 100.0f)});
    }
    EXPECT_EQ(static_cast<int>(shapes.size()), Count<GunNames>);

    const auto length = [&](GunNames gun) { return Build(gun).Size().z; };
    EXPECT_LT(length(GunNames::Pistol), 0.35f);
    EXPECT_LT(length(GunNames::PDR), length(GunNames::Carbine)) << "a bullpup is compact";
    EXPECT_LT(length(GunNames::Carbine), length(GunNames::CQ16));
    EXPECT_GT(length(GunNames::Sniper), 1.1f);
}

TEST_F(GunModelsTest, OnlyTheSniperCarriesAScopeAndItSitsAboveTheBore) {
    for (int i = FirstValue<GunNames>; i <= LastValue<GunNames>; ++i) {
        const auto gun = static_cast<GunNames>(i);
        EXPECT_EQ(GunModel(gun).hasScope, gun == GunNames::Sniper) << ToString(gun);
    }
    // The flag alone would not show that a scope was modelled, so this looks for geometry more
    // than 0.1 above the bore.
    EXPECT_GT(Build(GunNames::Sniper).max.y, GunModel(GunNames::Sniper).muzzle.y + 0.1f);
}

TEST_F(GunModelsTest, EveryPartGoesOnTheRequestedLayer) {
    engine::GameObject* gun = BuildGunModel(GunNames::HMG, nullptr, 8);
    EXPECT_EQ(gun->Layer(), 8);
    // The layer is held by each object separately, so the root having it says nothing about the
    // parts.
    for (const engine::MeshRenderer* renderer : gun->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_EQ(renderer->Owner().Layer(), 8);
    }
}

}  // namespace
}  // namespace game
