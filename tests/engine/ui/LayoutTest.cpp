/*
 * Checks the arithmetic that turns anchors, offsets, pivots and scale into rectangles, first in
 * canvas units and then in window pixels. The canvas scale is tested alone, then a panel with
 * children is laid out at two window sizes, with expectations computed from the canvas size so
 * that they hold for both. The last test covers offset changes and local scale. Y grows upwards,
 * so minimum offsets belong to the bottom left.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Compares with a small tolerance, because scales such as 2/3 have no exact float value.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The result is the square root of (width / 1920) × (height / 1080), so both axes weigh the same.
// For 1280 by 720 both ratios are 2/3, and so is the scale.
TEST(CanvasScaleTest, MatchesWidthAndHeightHalfwayInLogSpace) {
    struct Case {
        Vector2 window;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 1.0f},
        {{3840, 2160}, 2.0f},
        // Twice as wide, same height: the geometric mean of 2 and 1.
        {{3840, 1080}, 1.41421356f},
        {{1280, 720}, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Canvas::ScaleFor(c.window), c.scale, 1e-4f) << c.window.x << "x" << c.window.y;
    }
}

struct Window {
    int width;
    int height;
};

class LayoutAtWindowSize : public testing::TestWithParam<Window> {};

// The same panel tree laid out on two windows: canvas-unit rects follow the
// canvas size, pixel rects are canvas rects times the canvas scale.
TEST_P(LayoutAtWindowSize, AnchorsPivotsAndStretchFollowTheCanvas) {
    const Window window = GetParam();
    uitest::UiScene scene(window.width, window.height);
    const Vector2 size = scene.canvas->Size();
    const float scale = scene.canvas->ScaleFactor();

    auto* panel = engine::GameObject::Create("Panel", scene.root)->AddComponent<RectTransform>();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsetMin({20, 30});
    panel->SetOffsetMax({-40, -50});
    // Offsets count from the anchored edges. The left edge is at 20 and the right at size.x - 40,
    // which leaves size.x - 60; likewise the height loses 30 + 50.
    ExpectRect(panel->CanvasRect(), {20, 30, size.x - 60, size.y - 80});
    ExpectRect(panel->PixelRect(), {20 * scale, 30 * scale, (size.x - 60) * scale, (size.y - 80) * scale});

    // Top-right corner of the panel, pivot at its own top-right: it hangs inside the corner.
    auto* badge = engine::GameObject::Create("Badge", &panel->Owner())->AddComponent<RectTransform>();
    badge->SetPivot({1, 1});
    badge->Place({1, 1}, {-10, -10}, {100, 50});
    const Rect p = panel->CanvasRect();
    // The top-right pivot sits 10 units in from the corner, and the badge extends left and down
    // from it: 10 + 100 = 110 and 10 + 50 = 60.
    ExpectRect(badge->CanvasRect(), {p.XMax() - 110, p.YMax() - 60, 100, 50});

    // Centred pivot and anchor: offset moves the centre.
    auto* middle = engine::GameObject::Create("Middle", &panel->Owner())->AddComponent<RectTransform>();
    middle->Place({0.5f, 0.5f}, {30, 0}, {200, 100});
    ExpectRect(middle->CanvasRect(), {p.Center().x + 30 - 100, p.Center().y - 50, 200, 100});

    // A horizontal stretch along the bottom with a fixed height.
    auto* bar = engine::GameObject::Create("Bar", &panel->Owner())->AddComponent<RectTransform>();
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({-20, 40});
    // On a stretched axis the size delta is added to the anchored span, so -20 narrows the bar.
    // The centred pivot splits that, 10 units to each side.
    ExpectRect(bar->CanvasRect(), {p.x + 10, p.y, p.width - 20, 40});

    // No RectTransform: the object fills its parent.
    auto* loose = engine::GameObject::Create("Loose", &panel->Owner());
    auto* inside = engine::GameObject::Create("Inside", loose)->AddComponent<RectTransform>();
    inside->Stretch();
    // Stretching inside the plain object gives the panel's rectangle, so a level without a
    // RectTransform does not break the chain.
    ExpectRect(inside->CanvasRect(), p);
}

// The second window has another aspect ratio. Its scale is about 0.795 and its canvas about 1610
// units wide, so a size fixed at 1920 by 1080 would show up.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtWindowSize, testing::Values(Window{1920, 1080}, Window{1280, 1024}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(RectTransformTest, OffsetsKeepTheOppositeCornerAndScaleWorksAboutThePivot) {
    uitest::UiScene scene;
    auto* rect = engine::GameObject::Create("R", scene.root)->AddComponent<RectTransform>();
    rect->SetPivot({0.25f, 0.5f});
    rect->Place({0, 0}, {100, 100}, {80, 40});
    // The pivot puts the corners at (80, 80) and (160, 120). Moving the minimum corner to the
    // origin must grow the rectangle to 160 by 120, not shift it.
    const Vector2 max = rect->OffsetMax();
    rect->SetOffsetMin({0, 0});
    EXPECT_EQ(rect->OffsetMax(), max);
    EXPECT_EQ(rect->OffsetMin(), Vector2(0, 0));

    auto* parent = engine::GameObject::Create("P", scene.root)->AddComponent<RectTransform>();
    parent->SetPivot({0, 0});
    parent->Place({0, 0}, {100, 100}, {200, 200});
    // Scaling about the bottom-left pivot keeps that corner at (100, 100) and halves 200 to 100.
    // The stretched child inherits the scale.
    parent->SetLocalScale({0.5f, 0.5f});
    auto* child = engine::GameObject::Create("C", &parent->Owner())->AddComponent<RectTransform>();
    child->Stretch();
    ExpectRect(child->CanvasRect(), {100, 100, 100, 100});
}

}  // namespace
