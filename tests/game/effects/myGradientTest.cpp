/*
 * Draws an image that carries a gradient component into a draw list and checks the colour of the
 * vertices it produced. The gradient colour is multiplied by the image's own colour, and vertices
 * already in the list must stay as they were. Cases cover both directions, plus a half-transparent
 * grey image.
 */
#include "game/effects/myGradient.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/draw/UiDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMeshWriter.h"

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Compares channel by channel with a small tolerance, since the blended colours are floating-point
// results; the label tells which vertex group failed.
void ExpectColor(const engine::Color& actual, const engine::Color& expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << where;
}

TEST(myGradient, ShadesEachVertexByWhereItLiesAndKeepsTheGraphicsOwnColour) {
    struct Case {
        bool horizontal;
        engine::Color imageColor;
        // Expected at the lower-left and upper-right corners.
        engine::Color lowLeft;
        engine::Color highRight;
    };
    const engine::Color halfGrey{0.5f, 0.5f, 0.5f, 0.5f};
    // With horizontal set, the colour changes with y; without it, with x. In both, bottomColor
    // belongs to the low end and topColor to the high end.
    const Case cases[] = {
        {true, engine::Color::White(), kBlue, kRed},
        {false, engine::Color::White(), kBlue, kRed},
        {true, halfGrey, kBlue * halfGrey, kRed * halfGrey},
    };
    testsupport::SceneHarness harness;
    harness.Frame();
    for (const Case& c : cases) {
        engine::GameObject* header = engine::GameObject::Create("header");
        auto* image = header->AddComponent<engine::Image>();
        image->SetColor(c.imageColor);
        auto* gradient = header->AddComponent<game::myGradient>();
        gradient->topColor = kRed;
        gradient->bottomColor = kBlue;
        gradient->horizontal = c.horizontal;
        harness.Frame();

        engine::UiDrawList list;
        engine::UiMeshWriter writer(list);
        // Something already drawn before the header keeps its colour.
        writer.AddQuad({0, 0, 5, 5}, {}, nullptr, engine::Color::White());
        image->Draw(writer, engine::UiDrawContext{engine::Rect{100.0f, 20.0f, 200.0f, 50.0f}});
        // The earlier quad takes the first six vertices, so more than six means the image really
        // added some; otherwise the loop below would pass without checking anything.
        ASSERT_GT(list.vertices.size(), 6u);
        ExpectColor(list.vertices.front().color, engine::Color::White(), "the earlier quad");
        for (std::size_t i = 6; i < list.vertices.size(); ++i) {
            const engine::UiVertex& v = list.vertices[i];
            // Each vertex is expected to have exactly one of the two end colours, which holds only
            // while the image puts its vertices on the edges of its rectangle. The limits 40 and
            // 200 tell the low edge, at y 20 or x 100, from the high one.
            const bool low = c.horizontal ? v.y < 40.0f : v.x < 200.0f;
            ExpectColor(v.color, low ? c.lowLeft : c.highRight, c.horizontal ? "by height" : "by x");
        }
        engine::Destroy(header);
        harness.Frame();
    }
}

}  // namespace
