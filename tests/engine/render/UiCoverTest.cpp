/*
 * Checks which quad of a UI draw list, if any, hides everything drawn before it. The tests build
 * lists of two-triangle quads and compare FindUiCover's answer with the index of the covering
 * quad's first vertex, or with no value. A quad is expected to count when its corners match the
 * screen's, its clip leaves it whole and what it samples is opaque.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/draw/Bitmap.h"
#include "engine/render/UiCover.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::UiDrawList;
using engine::UiVertex;

constexpr int kCoverWidth = 640;
constexpr int kCoverHeight = 360;

// The defaults describe a cover: the full 640 by 360 screen, opaque, with no texture and no clip.
// A test sets only the fields it is about.
struct TestQuad {
    float x = 0, y = 0, width = kCoverWidth, height = kCoverHeight;
    float alpha = 1.0f;
    const Bitmap* texture = nullptr;
    // Plain colour samples one spot; a picture spreads over the texture.
    bool picture = false;
    float u = 0.5f, v = 0.5f;
    std::optional<engine::Rect> clip = std::nullopt;
};

// Returns the index of the quad's first vertex, which is what FindUiCover reports for a cover; the
// second quad in a list gets 6.
int Add(UiDrawList& list, const TestQuad& q) {
    const Color color{1, 1, 1, q.alpha};
    const float u1 = q.picture ? 1.0f : q.u, v1 = q.picture ? 1.0f : q.v;
    const float u0 = q.picture ? 0.0f : q.u, v0 = q.picture ? 0.0f : q.v;
    const UiVertex a{q.x, q.y, u0, v1, color}, b{q.x + q.width, q.y, u1, v1, color},
        c{q.x + q.width, q.y + q.height, u1, v0, color}, d{q.x, q.y + q.height, u0, v0, color};
    const int first = static_cast<int>(list.vertices.size());
    list.commands.push_back({q.texture, first, 6, q.clip.has_value(), q.clip.value_or(engine::Rect{})});
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
    return first;
}

// A 4 × 4 texture, opaque but for its left column.
Bitmap HalfHoled() {
    Bitmap bitmap;
    bitmap.Resize(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            bitmap.Pixel(x, y)[3] = x == 0 ? 0 : 255;
        }
    }
    return bitmap;
}

TEST(UiCoverTest, OnlyAPlainOpaqueQuadOverTheWholeScreenHidesWhatCameBefore) {
    const Bitmap texture = HalfHoled();
    struct Case {
        std::string name;
        TestQuad quad;
        bool covers;
    };
    // The spot cases take texture filtering into account. On 4 columns, u = 0.6 is position 2.4,
    // between the centres of columns 1 and 2, both opaque; u = 0.3 is 1.2, between those of
    // columns 0 and 1, and column 0 is a hole.
    const Case cases[] = {
        {"plain and opaque", {}, true},
        {"translucent", {.alpha = 0.9f}, false},
        {"a pixel short", {.width = kCoverWidth - 1.0f}, false},
        {"larger than the screen", {.x = -10, .width = kCoverWidth + 10.0f}, false},
        {"one opaque spot of a texture", {.texture = &texture, .u = 0.6f, .v = 0.5f}, true},
        {"a spot next to a hole", {.texture = &texture, .u = 0.3f, .v = 0.5f}, false},
        {"a picture", {.texture = &texture, .picture = true}, false},
        {"clipped to a part", {.clip = engine::Rect{0, 0, 100, 100}}, false},
        {"clipped to the screen", {.clip = engine::Rect{0, 0, kCoverWidth, kCoverHeight}}, true},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        Add(list, {.width = 50, .height = 50});
        const int quad = Add(list, c.quad);
        EXPECT_EQ(engine::FindUiCover(list, kCoverWidth, kCoverHeight),
                  c.covers ? std::optional<int>(quad) : std::nullopt)
            << c.name;
    }
}

TEST(UiCoverTest, TheLastCoverCountsAndWhatFollowsItStillShows) {
    UiDrawList list;
    Add(list, {});
    const int last = Add(list, {});
    Add(list, {.width = 20, .height = 20});

    EXPECT_EQ(engine::FindUiCover(list, kCoverWidth, kCoverHeight), last);
}

// In the first list the triangles share the screen's right side and overlap, which leaves the left
// quarter bare. In the second they share the diagonal from bottom left to top right and fill the
// screen.
TEST(UiCoverTest, TwoTrianglesOnTheCornersCoverOnlyIfTheyMeetAlongADiagonal) {
    const Color opaque = Color::White();
    const UiVertex bottomLeft{0, 0, 0, 0, opaque}, bottomRight{kCoverWidth, 0, 0, 0, opaque},
        topRight{kCoverWidth, kCoverHeight, 0, 0, opaque}, topLeft{0, kCoverHeight, 0, 0, opaque};
    UiDrawList overlapping;
    overlapping.commands.push_back({nullptr, 0, 6, false, {}});
    overlapping.vertices = {bottomLeft, bottomRight, topRight, bottomRight, topRight, topLeft};
    EXPECT_EQ(engine::FindUiCover(overlapping, kCoverWidth, kCoverHeight), std::nullopt);

    UiDrawList tiling = overlapping;
    tiling.vertices = {bottomLeft, bottomRight, topRight, topRight, topLeft, bottomLeft};
    EXPECT_EQ(engine::FindUiCover(tiling, kCoverWidth, kCoverHeight), 0);
}

}  // namespace
