/*
 * Caches a laid-out string and writes it out as quads. Setters that affect the layout mark it
 * stale; Populate asks Layout for it, which rebuilds only when something it depends on differs,
 * running FitSize first if best fit is on. Tint, alpha and outline are applied while writing the
 * quads, so they can change without a new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

// Setting the same text again keeps the cached layout.
void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

void Text::SetFontSize(float size) {
    settings_.fontSize = size;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    settings_.wrap = wrap;
    Invalidate();
}

void Text::SetBold(bool bold) {
    settings_.bold = bold;
    Invalidate();
}

void Text::SetRichText(bool enabled) {
    settings_.richText = enabled;
    Invalidate();
}

void Text::SetBestFit(bool enabled, float minSize, float maxSize) {
    bestFit_ = enabled;
    // The bounds may come in either order; FitSize relies on them being sorted.
    minSize_ = std::min(minSize, maxSize);
    maxSize_ = std::max(minSize, maxSize);
    Invalidate();
}

// No Invalidate here: the outline is stamped from the cached quads in Populate and is no part of
// the layout.
void Text::SetOutline(Color color, float width) {
    outline_ = color;
    outlineWidth_ = width;
}

float Text::ResolvedFontSize() {
    if (!bestFit_) {
        return settings_.fontSize;
    }
    Layout(GetRectTransform().PixelRect(), 1.0f);
    return fittedSize_;
}

// Relies on text that fits at one size also fitting at smaller ones. Between 10 and 40 it tries 25
// first, then 33 if that fits or 17 if not. When no size fits, the smallest is returned and the
// text overflows.
float Text::FitSize(const Rect& pixels, float pixelScale) const {
    // Whole sizes from the largest down, by halving: the first that fits.
    int low = static_cast<int>(std::ceil(minSize_));
    int high = static_cast<int>(std::floor(maxSize_));
    int best = low;
    TextSettings trial = settings_;
    while (low <= high) {
        const int middle = (low + high) / 2;
        trial.fontSize = static_cast<float>(middle);
        const TextLayoutResult measured =
            TextLayout::Build(text_, trial, pixels, pixelScale, FontAtlas::Shared(), false);
        // Half a pixel of slack absorbs fractions in the measured extent. Width is not tested when
        // wrapping, since long lines are broken instead.
        const bool fits =
            measured.height <= pixels.height + 0.5f && (trial.wrap || measured.width <= pixels.width + 0.5f);
        if (fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(best);
}

// The returned reference is to the cached layout, so the next rebuild overwrites what it shows.
const TextLayoutResult& Text::Layout(const Rect& pixels, float pixelScale) {
    FontAtlas& atlas = FontAtlas::Shared();
    const Color color = GetColor();
    if (valid_ && cachedRect_ == pixels && cachedScale_ == pixelScale && cachedGeneration_ == atlas.Generation() &&
        cachedColor_ == color) {
        return layout_;
    }
    TextSettings settings = settings_;
    settings.color = color;
    fittedSize_ = bestFit_ ? FitSize(pixels, pixelScale) : settings_.fontSize;
    settings.fontSize = fittedSize_;
    // Read before building, so a restart of the atlas during the build shows up as a different
    // number.
    const std::uint32_t generation = atlas.Generation();
    layout_ = TextLayout::Build(text_, settings, pixels, pixelScale, atlas);
    // Rasterising may have filled the atlas and started it over mid-layout;
    // then lay out once more against the fresh texture.
    if (atlas.Generation() != generation) {
        layout_ = TextLayout::Build(text_, settings, pixels, pixelScale, atlas);
    }
    valid_ = true;
    cachedRect_ = pixels;
    cachedScale_ = pixelScale;
    // Read again after the build, because a restart has moved the generation on; the older number
    // would force a rebuild on the next call.
    cachedGeneration_ = atlas.Generation();
    cachedColor_ = color;
    return layout_;
}

void Text::Populate(UiMeshWriter& out, const UiDrawContext& context) {
    if (text_.empty()) {
        return;
    }
    const Color tint = Tint();
    const float alpha = context.alpha;
    const TextLayoutResult& layout = Layout(context.pixelRect, context.pixelScale);
    if (outline_.a > 0.0f && outlineWidth_ > 0.0f) {
        // The glyph stamped in the outline's colour at eight points round it, under the glyph itself.
        const float step = std::max(1.0f, std::round(outlineWidth_ * context.pixelScale));
        const Bitmap* glyphs = FontAtlas::Shared().Texture();
        Color color = outline_;
        // It fades with the text: a score pop-up fading out leaves no dark ghost behind.
        color.a *= GetColor().a * tint.a * alpha;
        for (const TextQuad& quad : layout.quads) {
            // Quads that do not use the atlas texture are inline sprites, which get no outline.
            if (quad.texture != glyphs) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx != 0 || dy != 0) {
                        Rect moved = quad.pixels;
                        moved.x += step * static_cast<float>(dx);
                        moved.y += step * static_cast<float>(dy);
                        out.AddQuad(moved, quad.uv, quad.texture, color);
                    }
                }
            }
        }
    }
    // A second pass, so that no glyph is covered by its neighbour's outline. The text's own colour
    // is already in quad.color, as the layout took it as its base.
    for (const TextQuad& quad : layout.quads) {
        Color color = quad.color * tint;
        color.a *= alpha;
        out.AddQuad(quad.pixels, quad.uv, quad.texture, color);
    }
}

}  // namespace engine
