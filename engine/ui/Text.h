#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A string drawn in the element's rectangle, with rich-text tags, wrapping,
// alignment and, optionally, the largest size between two bounds that fits.
// The layout is kept until the text, a setting, the rectangle or the font
// atlas changes, so a static label costs nothing to redraw.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void SetFontSize(float size);
    void SetAlignment(TextAnchor alignment);
    void SetWrap(bool wrap);
    void SetBold(bool bold);
    void SetRichText(bool enabled);
    void SetBestFit(bool enabled, float minSize = 10.0f, float maxSize = 40.0f);
    // A line of `color` round every glyph, `width` canvas units thick, so the text reads over a bright sky and a
    // dark wall alike; a clear colour draws none. Inline sprites keep their own edges.
    void SetOutline(Color color, float width = 2.0f);

    // The size used after best fit, in canvas units.
    float ResolvedFontSize();
    // The last layout, in window pixels.
    const TextLayoutResult& Layout(const Rect& pixels, float pixelScale);

protected:
    void Populate(UiMeshWriter& out, const UiDrawContext& context) override;

private:
    void Invalidate() { valid_ = false; }
    float FitSize(const Rect& pixels, float pixelScale) const;

    std::string text_;
    TextSettings settings_;
    bool bestFit_ = false;
    float minSize_ = 10.0f;
    float maxSize_ = 40.0f;
    Color outline_ = Color::Clear();
    float outlineWidth_ = 0.0f;

    bool valid_ = false;
    Rect cachedRect_;
    float cachedScale_ = 0.0f;
    std::uint32_t cachedGeneration_ = 0;
    Color cachedColor_;
    float fittedSize_ = 0.0f;
    TextLayoutResult layout_;
};

}  // namespace engine
