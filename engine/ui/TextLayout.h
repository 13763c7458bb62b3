#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class FontAtlas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    // In canvas units; the glyphs are rasterised at this times the pixel scale.
    float fontSize = 36.0f;
    Color color = Color::White();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
};

// One textured quad of laid-out text: a glyph or an inline sprite.
struct TextQuad {
    Rect pixels;
    Sprite::Uv uv;
    const Bitmap* texture = nullptr;
    Color color;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    // The extent of the text in pixels.
    float width = 0.0f;
    float height = 0.0f;
    int lines = 0;
};

// Turns a string into positioned quads inside a pixel rectangle: parses the
// rich text, breaks lines at spaces (inside words only when one word is wider
// than the box), aligns the lines and snaps the pen to whole pixels so glyphs
// stay sharp. With `emitQuads` false it only measures, which best fit uses to
// try sizes without filling the atlas with glyphs it will not draw.
class TextLayout {
public:
    // Characters of a text past this many (tags included) are not shown.
    static constexpr std::size_t kMaxShownCharacters = 8192;

    static TextLayoutResult Build(std::string_view text, const TextSettings& settings, const Rect& pixels,
                                  float pixelScale, FontAtlas& atlas, bool emitQuads = true);
};

}  // namespace engine
