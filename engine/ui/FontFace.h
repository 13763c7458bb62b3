#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// Vertical metrics of a font at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// A coverage bitmap of one glyph; the offsets place its top-left pixel
// relative to the pen on the baseline (x right, y down, as fonts count).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    std::vector<std::uint8_t> coverage;
};

// One TrueType font file. Sizes are em sizes in pixels, so a 40-pixel font
// is as big as a 40-point font at one pixel a point.
class FontFace {
public:
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FontMetrics Metrics(float pixelSize) const;
    int GlyphIndex(char32_t codepoint) const;
    float Advance(int glyph, float pixelSize) const;
    float Kerning(int left, int right, float pixelSize) const;
    GlyphBitmap Rasterize(int glyph, float pixelSize) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
