/*
 * Builds small scenes, turns them into a draw list and inspects the vertices and commands that
 * come out. A command is a run of vertices sharing a texture and a clip rectangle, and a plain box
 * is six vertices, which is where the expected counts come from. The scene must stay alive while
 * the list is built, since the renderer is given nothing but the list to fill and finds the
 * canvases itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"

namespace {

using engine::UiDrawList;

UiDrawList Build() {
    UiDrawList list;
    engine::CanvasRenderer::BuildDrawList(list);
    return list;
}

// A and B share the atlas and merge into 2 × 6 = 12 vertices. C has its own texture and breaks the
// run, so D cannot join the first command even though its texture is the same: draw order is kept
// over fewer commands.
TEST(DrawListTest, NeighboursSharingATextureShareACommand) {
    uitest::UiScene scene;
    auto sheet = std::make_shared<engine::SpriteSheet>(std::make_shared<engine::Bitmap>());
    sheet->Texture()->Resize(64, 64);
    const engine::Sprite& icon = sheet->Add("icon", {0, 0, 32, 32});
    scene.Box("A", {0, 0}, {10, 10});
    scene.Box("B", {20, 0}, {10, 10});
    scene.Box("C", {40, 0}, {10, 10})->SetSprite(icon);
    engine::Image* panel = scene.Box("D", {60, 0}, {100, 50});
    auto* label = engine::GameObject::Create("Label", &panel->Owner())->AddComponent<engine::Text>();
    label->SetText("ok");

    const UiDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].vertexCount, 12);
    EXPECT_EQ(list.commands[1].texture, sheet->Texture().get());
    EXPECT_EQ(list.commands[1].firstVertex, 12);
    // Plain panels and text both come from the font atlas: one batch.
    EXPECT_EQ(list.commands[0].texture, engine::FontAtlas::Shared().Texture());
    EXPECT_EQ(list.commands[2].texture, engine::FontAtlas::Shared().Texture());
    // One quad for the panel and one for each of the two letters.
    EXPECT_EQ(list.commands[2].vertexCount, 6 * 3);
    EXPECT_EQ(list.vertices.size(), 36u);
}

// This window is half of 1920 by 1080 on both axes, so the scale is 0.5. The left edge goes from
// 100 to 50 and the top from 100 + 100 = 200 to 100.
TEST(DrawListTest, VerticesAreInWindowPixelsAtTheCanvasScale) {
    uitest::UiScene scene(960, 540);
    scene.Box("A", {100, 100}, {200, 100});
    const UiDrawList list = Build();
    ASSERT_EQ(list.vertices.size(), 6u);
    float minX = 1e9f;
    float maxY = -1e9f;
    for (const auto& v : list.vertices) {
        minX = std::min(minX, v.x);
        maxY = std::max(maxY, v.y);
    }
    EXPECT_FLOAT_EQ(minX, 50.0f);
    EXPECT_FLOAT_EQ(maxY, 100.0f);
}

// The view spans x 100 to 300. Partly starts at 250 and crosses that edge; Outside starts at 400,
// beyond it, and yields no vertices.
TEST(DrawListTest, MasksClipTheirChildrenAndDropWhatLiesOutside) {
    uitest::UiScene scene;
    engine::Image* view = scene.Box("View", {100, 100}, {200, 200});
    view->Owner().AddComponent<engine::RectMask>();
    scene.Box("Partly", {150, 0}, {100, 50}, &view->Owner());
    scene.Box("Outside", {300, 0}, {50, 50}, &view->Owner());

    const UiDrawList list = Build();
    // The texture is the same throughout, but the differing clip state keeps the view and its
    // child in separate commands. The mask does not clip the view's own graphic.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_FALSE(list.commands[0].clipped);
    EXPECT_TRUE(list.commands[1].clipped);
    EXPECT_EQ(list.commands[1].clip, (engine::Rect{100, 100, 200, 200}));
    // Still a whole quad: the clip rectangle does the cutting, not the geometry.
    EXPECT_EQ(list.commands[1].vertexCount, 6);
}

TEST(DrawListTest, CanvasGroupAlphaMultipliesDownAndSortOrderDrawsOnTop) {
    uitest::UiScene scene;
    engine::Image* panel = scene.Box("Panel", {0, 0}, {100, 100});
    auto* group = panel->Owner().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    engine::Image* child = scene.Box("Child", {0, 0}, {10, 10}, &panel->Owner());
    child->SetColor(engine::Color::White().WithAlpha(0.5f));

    auto* topRoot = engine::GameObject::Create("Top");
    topRoot->AddComponent<engine::Canvas>()->SetSortOrder(1);
    auto* top = engine::GameObject::Create("TopImage", topRoot)->AddComponent<engine::Image>();
    top->SetColor(engine::Color::Black());
    // Created first but drawn first because its order is lower.
    scene.canvas->SetSortOrder(0);

    UiDrawList list = Build();
    // Three quads in draw order, so the panel starts at vertex 0, its child at 6 and the top
    // canvas at 12.
    ASSERT_EQ(list.vertices.size(), 18u);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);
    // The group's 0.5 times the child's own 0.5.
    EXPECT_FLOAT_EQ(list.vertices[6].color.a, 0.25f);
    EXPECT_EQ(list.vertices[12].color, engine::Color::Black());

    // At zero alpha the panel and its child emit nothing, which leaves the six vertices of the top
    // canvas.
    group->SetAlpha(0.0f);
    list = Build();
    EXPECT_EQ(list.vertices.size(), 6u);
}

TEST(DrawListTest, RadialFillCoversTheSweptShareOfTheRectangle) {
    uitest::UiScene scene;
    engine::Image* ring = scene.Box("Timer", {0, 0}, {100, 100});
    ring->SetType(engine::ImageType::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    for (float amount : {0.125f, 0.3f, 0.5f, 1.0f}) {
        ring->SetFillAmount(amount);
        const UiDrawList list = Build();
        float area = 0.0f;
        // Vertices are read as separate triangles. Adding 2 to the index, not subtracting it from
        // the unsigned size, keeps an empty list from wrapping around.
        for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
            const auto& a = list.vertices[i];
            const auto& b = list.vertices[i + 1];
            const auto& c = list.vertices[i + 2];
            // Half the absolute cross product of two edges is the triangle's area, whichever way
            // it winds. The triangles must not overlap, or the sum would exceed the covered share.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        // A radial fill sweeps equal areas of the square for equal shares of the turn
        // only at multiples of an eighth; check those exactly and the rest loosely.
        const bool exact = amount == 0.125f || amount == 0.5f || amount == 1.0f;
        EXPECT_NEAR(area, 10000.0f * amount, exact ? 1.0f : 600.0f) << amount;
    }
}

}  // namespace
