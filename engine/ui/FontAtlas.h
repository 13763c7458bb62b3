#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/draw/Bitmap.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FontStyle { Regular, Bold };

// Where a glyph sits in the atlas and how to place it: the quad's left edge
// and top edge relative to the pen on the baseline (x right, y up), in pixels.
struct AtlasGlyph {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
    Sprite::Uv uv;
};

// Glyphs rasterised at the pixel size they are drawn at, so text is crisp at
// every window size, packed in rows into one texture (white, coverage in
// alpha) and cached per style, size and character. When the texture is full
// it starts over; the generation tells cached layouts their coordinates are
// stale. Without the font files every glyph is an outlined box, so layout and
// hit areas still work and the log says why the text looks wrong.
class FontAtlas {
public:
    // A little under 1024, so that with the one-pixel border the renderer's
    // atlas gives each sheet it holds, the font and a 1024-wide icon sheet
    // still fit side by side in 2048.
    static constexpr int kSize = 1016;

    FontAtlas();
    ~FontAtlas();
    // The atlas of the process, with the DejaVu faces found on first use.
    static FontAtlas& Shared();

    // Loads the faces; a bold face missing falls back to the regular one.
    void Load(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold);

    const Bitmap* Texture() const { return texture_.get(); }
    // A patch of opaque white in the texture: plain-colour quads sample it,
    // so they batch with the text drawn next to them.
    Sprite::Uv WhiteUv() const;
    std::uint32_t Generation() const { return generation_; }

    FontMetrics Metrics(FontStyle style, int pixelSize) const;
    // Advance plus kerning with the character before (0 when none), without rasterising.
    float Advance(FontStyle style, int pixelSize, char32_t codepoint, char32_t previous = 0) const;
    const AtlasGlyph& Glyph(FontStyle style, int pixelSize, char32_t codepoint);

private:
    const FontFace* Face(FontStyle style) const;
    void Store(std::uint64_t key, const GlyphBitmap& bitmap, float advance);
    GlyphBitmap BoxGlyph(int pixelSize) const;
    bool Reserve(int width, int height, int& x, int& y);
    void Restart();
    void PaintWhite();

    std::array<std::unique_ptr<FontFace>, 2> faces_;
    std::shared_ptr<Bitmap> texture_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
