/*
 * Checks text from two sides. Some tests call TextLayout::Build directly and inspect the quads,
 * line count and size it returns for a box, a scale and a font atlas. Others put a Text component
 * on a canvas, run a frame and read either the draw list or the font size it settled on. Most use
 * the shared atlas, while two load a bare one without font files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::FontAtlas;
using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextSettings;

// Height of the tallest quad, or 0 for an empty layout. Callers that divide by it must first make
// sure there are quads.
float Tallest(const TextLayoutResult& layout) {
    float tallest = 0.0f;
    for (const auto& quad : layout.quads) {
        tallest = std::max(tallest, quad.pixels.height);
    }
    return tallest;
}

TEST(TextTest, GlyphsAreRasterisedAtTheDrawnSizeOnWholePixels) {
    TextSettings settings;
    settings.fontSize = 40.0f;
    const Rect box{0, 0, 2000, 200};
    const TextLayoutResult small = TextLayout::Build("Hi", settings, box, 1.0f, FontAtlas::Shared());
    const TextLayoutResult large = TextLayout::Build("Hi", settings, box, 2.0f, FontAtlas::Shared());
    ASSERT_FALSE(small.quads.empty());
    // The ratio is only roughly 2, because glyphs rasterised in whole pixels can round differently
    // at the two scales.
    EXPECT_NEAR(Tallest(large) / Tallest(small), 2.0f, 0.1f);
    for (const auto& quad : large.quads) {
        EXPECT_EQ(quad.pixels.x, std::round(quad.pixels.x));
        EXPECT_EQ(quad.pixels.y, std::round(quad.pixels.y));
    }
}

TEST(TextTest, WrapsAtSpacesInsideTheBoxAndAlignsEachLine) {
    TextSettings settings;
    settings.fontSize = 30.0f;
    // The box runs from x 100 to 400, so right-aligned lines should end near 400.
    settings.alignment = TextAnchor::UpperRight;
    const Rect box{100, 100, 300, 600};
    const TextLayoutResult layout =
        TextLayout::Build("the quick brown fox jumps over the lazy dog", settings, box, 1.0f, FontAtlas::Shared());
    EXPECT_GT(layout.lines, 2);
    // Collects the furthest right edge over all lines. The loop bounds each glyph by the box, and
    // the check after it wants at least one line to come within 4 of x = 400.
    float right = 0.0f;
    for (const auto& quad : layout.quads) {
        EXPECT_GE(quad.pixels.x, box.x - 2.0f);
        EXPECT_LE(quad.pixels.XMax(), box.XMax() + 2.0f);
        right = std::max(right, quad.pixels.XMax());
        EXPECT_LE(quad.pixels.YMax(), box.YMax() + 2.0f);
    }
    EXPECT_NEAR(right, box.XMax(), 4.0f);

    // The same box is kept, so a single line here comes from the wrap setting and not from extra
    // room.
    settings.wrap = false;
    EXPECT_EQ(TextLayout::Build("the quick brown fox", settings, box, 1.0f, FontAtlas::Shared()).lines, 1);
}

TEST(TextTest, PositionTagsMoveThePenAcrossTheBox) {
    TextSettings settings;
    const Rect box{0, 0, 1000, 100};
    const TextLayoutResult layout = TextLayout::Build("a<pos=50%>b", settings, box, 1.0f, FontAtlas::Shared());
    // The tag itself yields no quad, which leaves one for each letter. Half of the 1000 wide box
    // is x = 500, and the tolerance allows for the gap between the pen and the glyph's visible
    // edge.
    ASSERT_EQ(layout.quads.size(), 2u);
    EXPECT_NEAR(layout.quads[1].pixels.x, 500.0f, 4.0f);
}

TEST(TextTest, InlineSpritesComeFromTheRegistryAtTheFontSize) {
    uitest::UiScene scene;
    auto sheet = std::make_shared<engine::SpriteSheet>(std::make_shared<engine::Bitmap>());
    // The texture is twice as wide as the sprite, so the sprite's right edge lies at u = 32 / 64 =
    // 0.5, which the loop below expects.
    sheet->Texture()->Resize(64, 32);
    sheet->Add("coin", {0, 0, 32, 32});
    engine::SpriteRegistry::Register(sheet);

    TextSettings settings;
    settings.fontSize = 50.0f;
    const TextLayoutResult layout =
        TextLayout::Build("<sprite name=coin>x<sprite=0>", settings, Rect{0, 0, 500, 100}, 1.0f, FontAtlas::Shared());
    int sprites = 0;
    for (const auto& quad : layout.quads) {
        // The texture pointer tells sprites from the letter, whose quad samples the font atlas.
        // The sheet is 32 high but the quad must be 50, the font size at scale 1.
        if (quad.texture == sheet->Texture().get()) {
            ++sprites;
            EXPECT_FLOAT_EQ(quad.pixels.height, 50.0f);
            EXPECT_FLOAT_EQ(quad.uv.u1, 0.5f);
        }
    }
    EXPECT_EQ(sprites, 2);
}

TEST(TextTest, AnOutlineStampsEachGlyphRoundItselfUnderneathAndLeavesInlineSpritesAlone) {
    uitest::UiScene scene;
    auto sheet = std::make_shared<engine::SpriteSheet>(std::make_shared<engine::Bitmap>());
    sheet->Texture()->Resize(32, 32);
    sheet->Add("coin", {0, 0, 32, 32});
    engine::SpriteRegistry::Register(sheet);
    engine::GameObject* label = engine::GameObject::Create("Label", scene.root);
    label->AddComponent<engine::RectTransform>()->Place({0.0f, 0.0f}, {300, 150}, {400, 100});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("<sprite name=coin>x");
    text->SetFontSize(50.0f);
    // Black marks the outline's vertices in the draw list, and the alpha of 0.8 gives the fade
    // check further down a value of its own.
    const engine::Color black{0.0f, 0.0f, 0.0f, 0.8f};
    text->SetOutline(black, 3.0f);
    scene.harness.Frame();

    engine::UiDrawList list;
    engine::CanvasRenderer::BuildDrawList(list);
    const engine::Bitmap* glyphs = FontAtlas::Shared().Texture();
    // These pointers reach into list.vertices, so they hold only until the list is cleared or
    // rebuilt.
    std::vector<const engine::UiVertex*> outline;
    const engine::UiVertex* glyph = nullptr;
    // Starts one past the last vertex, so that the first glyph found always lowers it.
    std::size_t firstGlyph = list.vertices.size();
    for (const auto& command : list.commands) {
        // A quad is two triangles, six vertices, so this step visits the first corner of each
        // quad. Comparing the same corner everywhere makes the differences below pure offsets
        // between quads.
        for (int i = command.firstVertex; i < command.firstVertex + command.vertexCount; i += 6) {
            const engine::UiVertex& v = list.vertices[static_cast<std::size_t>(i)];
            if (v.color == black) {
                EXPECT_EQ(command.texture, glyphs) << "sprites have no outline";
                outline.push_back(&v);
            } else if (command.texture == glyphs && v.color.a > 0.5f) {
                glyph = &v;
                firstGlyph = std::min(firstGlyph, static_cast<std::size_t>(i));
            }
        }
    }
    ASSERT_NE(glyph, nullptr);
    // Offsets of -3, 0 and 3 on both axes give nine places. The centre belongs to the glyph
    // itself, which leaves eight copies.
    ASSERT_EQ(outline.size(), 8u);
    for (const engine::UiVertex* v : outline) {
        EXPECT_LT(static_cast<std::size_t>(v - list.vertices.data()), firstGlyph) << "drawn under the glyph";
        const float dx = std::abs(v->x - glyph->x), dy = std::abs(v->y - glyph->y);
        // Each copy must be shifted by exactly 0 or 3 on either axis, and the sum rules out a copy
        // lying right on the glyph.
        EXPECT_TRUE((dx == 0.0f || dx == 3.0f) && (dy == 0.0f || dy == 3.0f) && dx + dy > 0.0f) << dx << "," << dy;
    }

    // Fading the text fades its outline with it.
    text->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    scene.harness.Frame();
    list.Clear();
    engine::CanvasRenderer::BuildDrawList(list);
    int faded = 0;
    for (const engine::UiVertex& v : list.vertices) {
        // The outline's alpha is multiplied by the text's, 0.8 * 0.5 = 0.4, while its colour stays
        // black. The white glyph is left out by its red channel.
        faded += v.color.r == 0.0f && std::abs(v.color.a - 0.4f) < 1e-4f ? 1 : 0;
    }
    // Eight copies of six vertices each.
    EXPECT_EQ(faded, 48);
}

TEST(TextTest, BestFitPicksTheLargestSizeThatFits) {
    uitest::UiScene scene;
    auto* text = engine::GameObject::Create("Label", scene.root)->AddComponent<engine::Text>();
    engine::RectTransform& rect = text->GetRectTransform();
    // With both anchors on one point the size delta is the rectangle's whole size, 200 by 60, the
    // same as the box laid out below.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({200, 60});
    text->SetText("a long line of words that must shrink");
    text->SetBestFit(true, 8, 80);
    const float size = text->ResolvedFontSize();
    // Strictly between the limits, so the size was found by fitting and not by stopping at 8 or
    // 80.
    EXPECT_LT(size, 80.0f);
    EXPECT_GT(size, 8.0f);
    TextSettings settings;
    settings.fontSize = size;
    const Rect box{0, 0, 200, 60};
    EXPECT_LE(TextLayout::Build(text->GetText(), settings, box, 1.0f, FontAtlas::Shared(), false).height, 60.5f);
    // One unit more must overflow the height of 60, which shows that the chosen size is the
    // largest and not merely one that fits.
    settings.fontSize = size + 1.0f;
    EXPECT_GT(TextLayout::Build(text->GetText(), settings, box, 1.0f, FontAtlas::Shared(), false).height, 60.0f);
}

TEST(TextTest, AHugeTextShowsOnlyAsMuchAsTheCap) {
    FontAtlas bare;
    bare.Load(nullptr, nullptr);
    TextSettings settings;
    settings.fontSize = 10.0f;
    // A megabyte of unclosed '<', as a damaged tip might hold: every character is text, and past the cap none
    // is laid out.
    const std::string huge(1024 * 1024, '<');
    const TextLayoutResult layout = TextLayout::Build(huge, settings, Rect{0, 0, 4000, 4000}, 1.0f, bare, false);
    EXPECT_GT(layout.width, 0.0f);
    // Laying out just the allowed prefix must give the same lines and height as the whole
    // megabyte, so nothing past the cap added a line.
    const TextLayoutResult capped = TextLayout::Build(huge.substr(0, TextLayout::kMaxShownCharacters), settings,
                                                      Rect{0, 0, 4000, 4000}, 1.0f, bare, false);
    EXPECT_EQ(layout.lines, capped.lines);
    EXPECT_EQ(layout.height, capped.height);
}

TEST(TextTest, WithoutFontFilesEveryGlyphIsABoxAndLayoutStillWorks) {
    FontAtlas bare;
    bare.Load(nullptr, nullptr);
    TextSettings settings;
    settings.fontSize = 20.0f;
    const TextLayoutResult layout = TextLayout::Build("ab c", settings, Rect{0, 0, 400, 100}, 1.0f, bare);
    // The space advances the pen but draws nothing, so four characters give three quads.
    EXPECT_EQ(layout.quads.size(), 3u);
    EXPECT_GT(layout.width, 0.0f);
    // The box's outline is painted where its quad samples the atlas.
    const auto& uv = layout.quads[0].uv;
    // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives the texel at the
    // box's first corner. Its fourth channel, alpha, must be fully opaque there.
    const auto x = static_cast<int>(uv.u0 * FontAtlas::kSize);
    const auto y = static_cast<int>(uv.v0 * FontAtlas::kSize);
    EXPECT_EQ(bare.Texture()->Pixel(x, y)[3], 255);
}

}  // namespace
