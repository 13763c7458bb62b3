/*
 * Rasterises glyphs on demand into one texture and remembers where each one went. On a miss, Glyph
 * gets a bitmap and Store packs it into rows through Reserve; when there is no room, Restart
 * empties the texture and raises the generation, which makes earlier coordinates stale. A white
 * patch is painted first after each restart, so WhiteUv holds across them. With no font loaded,
 * fixed proportions and hollow boxes stand in for real glyphs.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontLocator.h"

namespace engine {
namespace {

constexpr int kPadding = 1;
// The white patch sits in the top-left corner, before the first glyph row.
constexpr int kWhiteSize = 4;
constexpr char32_t kSpace = U' ';

// The codepoint sits below bit 24, the size from bit 24 and the style from bit 44, so sizes must
// be non-negative and below 2^20 to keep keys apart. Style 0 at 16 px with 'A' gives 16 * 2^24 +
// 65 = 268435521.
std::uint64_t GlyphKey(FontStyle style, int pixelSize, char32_t codepoint) {
    return (static_cast<std::uint64_t>(style) << 44) | (static_cast<std::uint64_t>(pixelSize) << 24) |
           static_cast<std::uint64_t>(codepoint);
}

std::unique_ptr<FontFace> LoadNamed(std::string_view fileName) {
    const auto path = FontLocator::Find(fileName);
    if (!path) {
        return nullptr;
    }
    auto face = FontFace::Load(*path);
    if (face == nullptr) {
        Log::Warning("UI font " + path->string() + " could not be read");
        return nullptr;
    }
    Log::Info("UI font: " + path->string());
    return face;
}

}  // namespace

FontAtlas::FontAtlas() : texture_(std::make_shared<Bitmap>()) {
    texture_->Resize(kSize, kSize);
    PaintWhite();
}
FontAtlas::~FontAtlas() = default;

FontAtlas& FontAtlas::Shared() {
    // Made once and never deleted, so the returned reference stays good until the process ends.
    static FontAtlas* atlas = [] {
        auto* created = new FontAtlas();
        auto regular = LoadNamed("DejaVuSans.ttf");
        if (regular == nullptr) {
            std::string folders;
            for (const auto& folder : FontLocator::SearchFolders()) {
                folders += (folders.empty() ? "" : ", ") + folder.string();
            }
            Log::Warning("UI font DejaVuSans.ttf not found (looked in " + folders +
                         "); install fonts-dejavu-core. Text is drawn as boxes.");
        }
        // Bold is tried only once regular has loaded, since Face falls back to the regular slot
        // and not the other way.
        auto bold = regular != nullptr ? LoadNamed("DejaVuSans-Bold.ttf") : nullptr;
        created->Load(std::move(regular), std::move(bold));
        return created;
    }();
    return *atlas;
}

void FontAtlas::Load(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold) {
    // Slot numbers must match the FontStyle values, which Face uses as indexes.
    faces_[0] = std::move(regular);
    faces_[1] = std::move(bold);
    Restart();
}

const FontFace* FontAtlas::Face(FontStyle style) const {
    const FontFace* wanted = faces_[static_cast<std::size_t>(style)].get();
    return wanted != nullptr ? wanted : faces_[0].get();
}

FontMetrics FontAtlas::Metrics(FontStyle style, int pixelSize) const {
    if (const FontFace* face = Face(style)) {
        return face->Metrics(static_cast<float>(pixelSize));
    }
    // Without a font, 20 px gives 16, 4 and 2.
    const auto size = static_cast<float>(pixelSize);
    return {0.8f * size, 0.2f * size, 0.1f * size};
}

// Measures without touching the texture, so measuring text cannot fill the atlas. A previous of 0
// means there is nothing to kern against.
float FontAtlas::Advance(FontStyle style, int pixelSize, char32_t codepoint, char32_t previous) const {
    const FontFace* face = Face(style);
    const auto size = static_cast<float>(pixelSize);
    if (face == nullptr) {
        return 0.6f * size;
    }
    const int glyph = face->GlyphIndex(codepoint);
    const float kern = previous != 0 ? face->Kerning(face->GlyphIndex(previous), glyph, size) : 0.0f;
    return face->Advance(glyph, size) + kern;
}

// The reference lasts until the next Restart, which a later Glyph call can trigger when the atlas
// is full; copy what must outlive that.
const AtlasGlyph& FontAtlas::Glyph(FontStyle style, int pixelSize, char32_t codepoint) {
    const std::uint64_t key = GlyphKey(style, pixelSize, codepoint);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    const FontFace* face = Face(style);
    const auto size = static_cast<float>(pixelSize);
    GlyphBitmap bitmap;
    float advance = 0.6f * size;
    if (face != nullptr) {
        const int glyph = face->GlyphIndex(codepoint);
        bitmap = face->Rasterize(glyph, size);
        advance = face->Advance(glyph, size);
    } else if (codepoint != kSpace) {
        bitmap = BoxGlyph(pixelSize);
    }
    Store(key, bitmap, advance);
    return glyphs_.at(key);
}

void FontAtlas::Store(std::uint64_t key, const GlyphBitmap& bitmap, float advance) {
    AtlasGlyph glyph;
    glyph.advance = advance;
    glyph.left = static_cast<float>(bitmap.xOffset);
    glyph.top = static_cast<float>(-bitmap.yOffset);
    int x = 0;
    int y = 0;
    // A bitmap that is empty or too large for the texture gets no pixels, but is still cached with
    // its advance, so it is not rasterised again.
    if (bitmap.width > 0 && bitmap.width + kPadding <= kSize && bitmap.height + kPadding <= kSize) {
        if (!Reserve(bitmap.width, bitmap.height, x, y)) {
            // Full: drop every glyph and start a fresh texture; layouts
            // holding old coordinates see the new generation and rebuild.
            Log::Info("UI font atlas full; rasterising glyphs again");
            Restart();
            Reserve(bitmap.width, bitmap.height, x, y);
        }
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                std::uint8_t* pixel = texture_->Pixel(x + column, y + row);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = bitmap.coverage[static_cast<std::size_t>(row * bitmap.width + column)];
            }
        }
        ++texture_->revision;
        glyph.width = static_cast<float>(bitmap.width);
        glyph.height = static_cast<float>(bitmap.height);
        constexpr float kInverse = 1.0f / kSize;
        glyph.uv = {x * kInverse, y * kInverse, (x + bitmap.width) * kInverse, (y + bitmap.height) * kInverse};
    }
    glyphs_[key] = glyph;
}

GlyphBitmap FontAtlas::BoxGlyph(int pixelSize) const {
    GlyphBitmap box;
    // At 20 px the box is 10 wide and 14 high with a 1 px outline. The minimum of 3 keeps a hollow
    // centre at tiny sizes.
    box.width = std::max(3, static_cast<int>(std::lround(0.5f * pixelSize)));
    box.height = std::max(3, static_cast<int>(std::lround(0.7f * pixelSize)));
    box.xOffset = std::max(1, pixelSize / 20);
    box.yOffset = -box.height;
    const int line = std::max(1, pixelSize / 16);
    box.coverage.assign(static_cast<std::size_t>(box.width * box.height), 0);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool edge = x < line || y < line || x >= box.width - line || y >= box.height - line;
            box.coverage[static_cast<std::size_t>(y * box.width + x)] = edge ? 255 : 0;
        }
    }
    return box;
}

// Fills the texture in rows, each as high as its tallest bitmap. After the 4 px white patch at (1,
// 1), a 10 by 14 box lands at (6, 1); if it is the tallest, the next row's bitmaps start at y =
// 16. On false, x and y are unchanged, but the cursor may already have moved to a new row.
bool FontAtlas::Reserve(int width, int height, int& x, int& y) {
    if (rowX_ + width + kPadding > kSize) {
        rowY_ += rowHeight_ + kPadding;
        rowX_ = 0;
        rowHeight_ = 0;
    }
    if (rowY_ + height + kPadding > kSize) {
        return false;
    }
    x = rowX_ + kPadding;
    y = rowY_ + kPadding;
    rowX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

void FontAtlas::Restart() {
    glyphs_.clear();
    std::fill(texture_->rgba.begin(), texture_->rgba.end(), std::uint8_t{0});
    ++texture_->revision;
    // The cursor returns to the origin before PaintWhite, which puts the patch back where WhiteUv
    // expects it.
    rowX_ = rowY_ = rowHeight_ = 0;
    ++generation_;
    PaintWhite();
}

void FontAtlas::PaintWhite() {
    int x = 0;
    int y = 0;
    Reserve(kWhiteSize, kWhiteSize, x, y);
    for (int row = 0; row < kWhiteSize; ++row) {
        for (int column = 0; column < kWhiteSize; ++column) {
            std::fill_n(texture_->Pixel(x + column, y + row), 4, std::uint8_t{255});
        }
    }
}

Sprite::Uv FontAtlas::WhiteUv() const {
    // The centre of the patch, so filtering never reaches its transparent border.
    constexpr float kCentre = (kPadding + kWhiteSize * 0.5f) / kSize;
    // All four values are one point, pixel coordinate 1 + 2 = 3, so a quad of any size samples
    // plain white.
    return {kCentre, kCentre, kCentre, kCentre};
}

}  // namespace engine
