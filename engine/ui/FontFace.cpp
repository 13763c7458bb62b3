/*
 * Reads a TrueType file into memory and answers metric, kerning and bitmap queries through
 * stb_truetype. A face comes only from Load, after the parser has accepted the data. Sizes come
 * from font units times the em scale stored at load and the requested pixel size, so measurements
 * and bitmaps agree. Glyph arguments are indices from GlyphIndex, not characters.
 */
#include "engine/ui/FontFace.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

struct FontFace::Impl {
    // The stbtt_fontinfo points into these bytes instead of copying them, so they must live as
    // long as it does and must not be resized after Load.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    // Pixels per font unit for an em of one pixel. In a font with 2048 units to the em, an advance
    // of 1024 at size 40 comes to 20 pixels.
    float unitsToEm = 0.0f;
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (impl->bytes.empty() || offset < 0 || stbtt_InitFont(&impl->info, impl->bytes.data(), offset) == 0) {
        return nullptr;
    }
    impl->unitsToEm = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

FontMetrics FontFace::Metrics(float pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    const float scale = impl_->unitsToEm * pixelSize;
    // Fonts count descent as negative below the baseline; the sign is flipped so that LineHeight
    // can simply add the three.
    return {ascent * scale, -descent * scale, lineGap * scale};
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    // Gives 0, the font's missing-glyph entry, for a character the font lacks.
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

float FontFace::Advance(int glyph, float pixelSize) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance * impl_->unitsToEm * pixelSize;
}

float FontFace::Kerning(int left, int right, float pixelSize) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) * impl_->unitsToEm * pixelSize;
}

GlyphBitmap FontFace::Rasterize(int glyph, float pixelSize) const {
    GlyphBitmap out;
    const float scale = impl_->unitsToEm * pixelSize;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.xOffset = x0;
    out.yOffset = y0;
    // A character without an outline, such as a space, has an empty box: it returns no coverage,
    // and its width comes from Advance alone.
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return out;
    }
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
    return out;
}

}  // namespace engine
