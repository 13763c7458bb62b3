/*
 * Checks how mesh draws are grouped into batches, each a run of neighbouring entries. SameBatch
 * decides whether two draws may share one; Opaque and Transparent reorder the caller's vector and
 * return runs that index into it. The batches therefore only make sense with the vector as the
 * call left it, which is why the tests read draws afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshBatch;
using engine::MeshBatcher;
using engine::MeshDraw;
using engine::MeshRenderer;

class MeshBatcherTest : public ::testing::Test {
protected:
    const MeshRenderer* Add(const std::shared_ptr<const engine::Mesh>& mesh, const Material& material) {
        return engine::GameObject::Create("Prop")->AddComponent<MeshRenderer>(mesh, material);
    }

    // The mesh is stored beside the renderer, so a test can swap in a coarser level without
    // touching the renderer.
    static MeshDraw Draw(const MeshRenderer* renderer, float distance = 0.0f) {
        return {renderer, {}, distance, renderer->GetMesh()};
    }

    static std::vector<float> Distances(const std::vector<MeshDraw>& draws) {
        std::vector<float> distances;
        for (const MeshDraw& draw : draws) {
            distances.push_back(draw.distance);
        }
        return distances;
    }

    // Reduces batches to (first, count) pairs, so (2, 1) stands for the single draw at index 2.
    static std::vector<std::pair<int, int>> Runs(const std::vector<MeshBatch>& batches) {
        std::vector<std::pair<int, int>> runs;
        for (const MeshBatch& batch : batches) {
            runs.emplace_back(batch.first, batch.count);
        }
        return runs;
    }

    testsupport::SceneHarness harness_;
    // Renderers made from box_ share one mesh object, not just equal shapes.
    std::shared_ptr<const engine::Mesh> box_ = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));
    std::shared_ptr<const engine::Mesh> ball_ = std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(0.5f));
};

TEST_F(MeshBatcherTest, OnlyColourAndEmissionMayDifferWithinABatch) {
    Material plain;
    plain.color = Color::FromBytes(200, 40, 40);
    const MeshRenderer* first = Add(box_, plain);

    struct Case {
        const char* change;
        std::shared_ptr<const engine::Mesh> mesh;
        void (*edit)(Material&);
        bool shares;
    };
    const Case cases[] = {
        {"colour and emission", box_,
         [](Material& m) {
             m.color = Color::FromBytes(10, 20, 250);
             m.emission = Color::FromBytes(80, 80, 0);
         },
         true},
        {"mesh", ball_, [](Material&) {}, false},
        {"texture", box_, [](Material& m) { m.texture = std::make_shared<engine::Bitmap>(); }, false},
        {"unlit", box_, [](Material& m) { m.unlit = true; }, false},
        {"double-sided", box_, [](Material& m) { m.doubleSided = true; }, false},
        {"transparent", box_, [](Material& m) { m.transparent = true; }, false},
    };
    for (const Case& item : cases) {
        // Each case edits a fresh copy of plain, so nothing carries over from the case before.
        Material material = plain;
        item.edit(material);
        EXPECT_EQ(MeshBatcher::SameBatch(Draw(first), Draw(Add(item.mesh, material))), item.shares) << item.change;
    }
}

TEST_F(MeshBatcherTest, AMeshAtTwoLevelsOfDetailTakesTwoCalls) {
    const MeshRenderer* near = Add(ball_, {});
    MeshDraw far = Draw(Add(ball_, {}));
    ASSERT_FALSE(ball_->lods.empty());
    // Both renderers still refer to ball_, so only the meshes stored in the draws can keep them
    // apart.
    far.mesh = ball_->lods.front().mesh;

    EXPECT_FALSE(MeshBatcher::SameBatch(Draw(near), far));
}

TEST_F(MeshBatcherTest, OpaqueBatchesComeInTheOrderOfTheirNearestMemberEachNearToFar) {
    Material textured;
    textured.texture = std::make_shared<engine::Bitmap>();
    const MeshRenderer* box = Add(box_, {});
    const MeshRenderer* otherBox = Add(box_, {});
    const MeshRenderer* ball = Add(ball_, {});
    const MeshRenderer* paintedBox = Add(box_, textured);
    std::vector<MeshDraw> draws = {
        Draw(box, 5.0f), Draw(ball, 1.0f), Draw(otherBox, 2.0f), Draw(ball, 7.0f), Draw(paintedBox, 3.0f),
    };

    const std::vector<MeshBatch> batches = MeshBatcher::Opaque(draws);

    // The nearest members are ball 1, box 2 and painted box 3, which sets the batch order. The
    // ball at 7 thus comes before the box at 2: grouping wins over strict distance. otherBox joins
    // box because mesh and material match, while the texture keeps paintedBox alone.
    EXPECT_EQ(Runs(batches), (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 1}}));
    EXPECT_EQ(Distances(draws), (std::vector<float>{1, 7, 2, 5, 3}));
}

TEST_F(MeshBatcherTest, TransparentDrawsStayFarToNearAndJoinOnlyNeighbours) {
    Material glass;
    glass.transparent = true;
    const MeshRenderer* box = Add(box_, glass);
    const MeshRenderer* ball = Add(ball_, glass);
    std::vector<MeshDraw> draws = {
        Draw(box, 1.0f), Draw(box, 4.0f), Draw(ball, 3.0f), Draw(box, 5.0f), Draw(box, 2.0f),
    };

    const std::vector<MeshBatch> batches = MeshBatcher::Transparent(draws);

    EXPECT_EQ(Distances(draws), (std::vector<float>{5, 4, 3, 2, 1}));
    // The ball at 3 parts the boxes into 5, 4 and 2, 1. Joining all four would draw the boxes at 2
    // and 1 before the ball behind them, and blending needs the farther one first.
    EXPECT_EQ(Runs(batches), (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}, {3, 2}}));
}

}  // namespace
