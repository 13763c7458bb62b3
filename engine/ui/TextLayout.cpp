/*
 * Lays text out in two stages. Build cuts the string into rich elements, and Builder::Add turns
 * each into items measured in pixels. Finish then has BreakLines give the items an x and group
 * them into lines, and Place stacks the lines in the box and emits quads. Item positions are
 * relative to their line's left edge until Emit adds the aligned origin, and y grows upwards.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 1000;
// Inline sprites are one em tall and sit a little below the baseline, the
// way icons line up with the digits next to them.
constexpr float kSpriteDrop = 0.15f;
// Space after a sprite as a share of its size; it counts in the advance but is not drawn.
constexpr float kSpriteGap = 0.08f;

// Glyphs and sprites are visible and join into words; spaces separate words, a Break ends the line
// and a Position only moves the pen.
enum class ItemKind { Glyph, Space, Sprite, Break, Position };

// One step of the pen. Lengths are in pixels, and x is filled in by BreakLines.
struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    FontStyle style = FontStyle::Regular;
    int pixelSize = 1;
    Color color;
    const Sprite* sprite = nullptr;
    float advance = 0.0f;
    // Shift against the preceding character, left out at the start of a line.
    float kern = 0.0f;
    FontMetrics metrics;
    // A pen position in pixels, or a share of the box width when fraction is set.
    float target = 0.0f;
    bool fraction = false;
    float x = 0.0f;
};

// The items from begin up to but not including end. Width reaches to the right edge of the
// furthest visible item, so trailing spaces do not upset the alignment.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    FontMetrics metrics;
    // Stays false while no item has supplied metrics, as on a blank last line; Place then uses the
    // base font's.
    bool measured = false;
};

// Size 36 at scale 1.5 gives 54; the lower bound keeps tiny text from reaching size 0.
int PixelSize(float size, float scale) {
    return std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixelSize);
}

// Serves one layout: items and pen are not reset after Finish. Settings and atlas are held by
// reference and must outlive it.
class Builder {
public:
    Builder(const TextSettings& settings, float scale, FontAtlas& atlas)
        : settings_(settings), scale_(scale), atlas_(atlas) {}

    void Add(const RichElement& element) {
        const int px = PixelSize(element.style.size, scale_);
        const FontStyle style = element.style.bold || settings_.bold ? FontStyle::Bold : FontStyle::Regular;
        Item item;
        item.style = style;
        item.pixelSize = px;
        item.color = element.style.color;
        switch (element.kind) {
            case RichKind::LineBreak:
                item.kind = ItemKind::Break;
                // The break carries metrics so that an otherwise empty line is as tall as the text
                // around it.
                item.metrics = atlas_.Metrics(style, px);
                items_.push_back(item);
                return;
            case RichKind::Position:
                item.kind = ItemKind::Position;
                // Canvas units are scaled now, 100 at scale 1.5 becoming 150 pixels; a fraction
                // has to wait until BreakLines knows the box width.
                item.target = element.positionIsFraction ? element.position : element.position * scale_;
                item.fraction = element.positionIsFraction;
                items_.push_back(item);
                return;
            case RichKind::Sprite: {
                item.sprite = element.spriteName.empty() ? SpriteRegistry::At(element.spriteIndex)
                                                         : SpriteRegistry::Find(element.spriteName);
                // An unknown sprite adds no item and takes up no room.
                if (item.sprite == nullptr) {
                    return;
                }
                const auto size = static_cast<float>(px);
                item.kind = ItemKind::Sprite;
                // A square sprite at 40 pixels advances 43.2, and the metrics below give it 34
                // above the baseline and 6 under it.
                item.advance = size * item.sprite->Aspect() + size * kSpriteGap;
                item.metrics = {size * (1.0f - kSpriteDrop), size * kSpriteDrop, 0.0f};
                items_.push_back(item);
                return;
            }
            case RichKind::Text:
                break;
        }
        item.metrics = atlas_.Metrics(style, px);
        // Starts afresh for each element, so there is no kerning across a change of style.
        char32_t previous = 0;
        for (const char32_t codepoint : Utf8::Decode(element.text)) {
            item.codepoint = codepoint;
            item.kind = codepoint == U' ' || codepoint == U'\t' ? ItemKind::Space : ItemKind::Glyph;
            if (codepoint == U'\t') {
                item.codepoint = U' ';
            }
            item.advance = atlas_.Advance(style, px, item.codepoint);
            // The kern is the difference the predecessor makes: an advance of 18 after it against
            // 20 alone gives -2.
            item.kern = previous != 0 ? atlas_.Advance(style, px, item.codepoint, previous) - item.advance : 0.0f;
            previous = item.codepoint;
            items_.push_back(item);
        }
    }

    TextLayoutResult Finish(const Rect& box, bool emitQuads) {
        BreakLines(box.width);
        return Place(box, emitQuads);
    }

private:
    static bool Visible(const Item& item) { return item.kind == ItemKind::Glyph || item.kind == ItemKind::Sprite; }

    // Grows the line to hold the item. Spaces and breaks count towards its height but not its
    // width.
    void Include(Line& line, const Item& item) {
        if (item.kind == ItemKind::Position) {
            return;
        }
        line.metrics.ascent = std::max(line.metrics.ascent, item.metrics.ascent);
        line.metrics.descent = std::max(line.metrics.descent, item.metrics.descent);
        line.metrics.lineGap = std::max(line.metrics.lineGap, item.metrics.lineGap);
        line.measured = true;
        if (Visible(item)) {
            line.width = std::max(line.width, item.x + item.advance);
        }
    }

    // The next line begins at the index where this one ends, so no item is lost or shared, and the
    // pen returns to 0.
    void CloseLine(std::size_t end) {
        lines_.back().end = end;
        Line next;
        next.begin = next.end = end;
        lines_.push_back(next);
        x_ = 0.0f;
    }

    void PlaceItem(Item& item, bool lineStart) {
        item.x = x_ + (lineStart ? 0.0f : item.kern);
        x_ = item.x + item.advance;
        Include(lines_.back(), item);
    }

    void BreakLines(float width) {
        lines_.assign(1, Line{});
        std::size_t i = 0;
        while (i < items_.size()) {
            Item& item = items_[i];
            if (item.kind == ItemKind::Break) {
                Include(lines_.back(), item);
                // Incremented first, so the break belongs to the line it ends. Text ending in a
                // newline therefore gets one more, empty line.
                CloseLine(++i);
                continue;
            }
            if (item.kind == ItemKind::Position) {
                // The pen may also jump backwards; the line's width keeps the furthest edge
                // reached.
                item.x = x_ = item.fraction ? item.target * width : item.target;
                ++i;
                continue;
            }
            if (item.kind == ItemKind::Space) {
                // A space never wraps: it may hang past the edge, and the word after it moves down
                // to start at 0.
                PlaceItem(item, false);
                ++i;
                continue;
            }
            std::size_t end = i;
            float wordWidth = 0.0f;
            // A word is an unbroken run of visible items, so a sprite touching letters wraps
            // together with them.
            while (end < items_.size() && Visible(items_[end])) {
                wordWidth += items_[end].advance + (end > i ? items_[end].kern : 0.0f);
                ++end;
            }
            const bool hasContent = lines_.back().width > 0.0f;
            // In a box 100 wide with the pen at 70, a word of 40 would reach 110 and moves down. A
            // line without visible content is not closed, which avoids a blank line above an
            // overlong word.
            if (settings_.wrap && hasContent && x_ + wordWidth > width) {
                CloseLine(i);
            }
            // Tested after the possible move, so only a word that still does not fit is cut. Four
            // items of 30 in a width of 100 put three on this line and the fourth on the next.
            const bool tooWide = settings_.wrap && x_ + wordWidth > width;
            for (std::size_t k = i; k < end; ++k) {
                const bool lineStart = lines_.back().width <= 0.0f;
                // The lineStart test leaves at least one item on each line, even in a box narrower
                // than a glyph.
                if (tooWide && !lineStart && x_ + items_[k].advance > width) {
                    CloseLine(k);
                }
                // The line is looked at again here because CloseLine may just have begun a new
                // one.
                PlaceItem(items_[k], lines_.back().width <= 0.0f && x_ == 0.0f);
            }
            i = end;
        }
        lines_.back().end = items_.size();
    }

    TextLayoutResult Place(const Rect& box, bool emitQuads) {
        TextLayoutResult result;
        const FontMetrics base = atlas_.Metrics(settings_.bold ? FontStyle::Bold : FontStyle::Regular,
                                                PixelSize(settings_.fontSize, scale_));
        float total = 0.0f;
        for (Line& line : lines_) {
            if (!line.measured) {
                line.metrics = base;
            }
            total += line.metrics.LineHeight() * settings_.lineSpacing;
            result.width = std::max(result.width, line.width);
        }
        result.height = total;
        result.lines = static_cast<int>(lines_.size());
        // Measuring stops before Emit, the only step that asks the atlas for glyphs.
        if (!emitQuads) {
            return result;
        }
        const int anchor = static_cast<int>(settings_.alignment);
        // Depends on the order of TextAnchor, three columns to a row: MiddleRight is 5, which
        // gives column 2 and row 1.
        const int column = anchor % 3;
        const int row = anchor / 3;
        // The top edge of the text block. With a box from 0 to 100 and text 40 high, it is 100 for
        // the upper row, 70 for the middle and 40 for the lower.
        float top = box.YMax();
        if (row == 1) {
            top = box.y + (box.height + total) * 0.5f;
        } else if (row == 2) {
            top = box.y + total;
        }
        for (const Line& line : lines_) {
            // Only the baseline is rounded; top keeps its fraction, so rounding errors do not add
            // up from line to line.
            const float baseline = std::round(top - line.metrics.ascent);
            // A line wider than the box gives a negative offset and sticks out on both sides when
            // centred, or on the left when right-aligned.
            const float offset = column == 0 ? 0.0f : (box.width - line.width) * (column == 1 ? 0.5f : 1.0f);
            const float left = std::round(box.x + offset);
            for (std::size_t k = line.begin; k < line.end; ++k) {
                Emit(items_[k], left, baseline, result);
            }
            top -= line.metrics.LineHeight() * settings_.lineSpacing;
        }
        return result;
    }

    void Emit(const Item& item, float left, float baseline, TextLayoutResult& result) {
        const float penX = left + std::round(item.x);
        if (item.kind == ItemKind::Glyph) {
            const AtlasGlyph& glyph = atlas_.Glyph(item.style, item.pixelSize, item.codepoint);
            if (glyph.width > 0.0f) {
                // The rect starts at the glyph's lower edge: baseline 50, top 12 and height 15 put
                // it at 47, so 3 pixels hang below the baseline.
                result.quads.push_back(
                    TextQuad{{penX + glyph.left, baseline + glyph.top - glyph.height, glyph.width, glyph.height},
                             glyph.uv,
                             atlas_.Texture(),
                             item.color});
            }
        } else if (item.kind == ItemKind::Sprite) {
            const auto size = static_cast<float>(item.pixelSize);
            // A sprite keeps its own colours and takes only the text's alpha, so it fades along
            // with it.
            const Color tint = Color::White().WithAlpha(item.color.a);
            result.quads.push_back(TextQuad{{penX, baseline - size * kSpriteDrop, size * item.sprite->Aspect(), size},
                                            item.sprite->TextureCoordinates(),
                                            item.sprite->Texture(),
                                            tint});
        }
    }

    const TextSettings& settings_;
    float scale_;
    FontAtlas& atlas_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    float x_ = 0.0f;
};

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, const TextSettings& settings, const Rect& pixels,
                                   float pixelScale, FontAtlas& atlas, bool emitQuads) {
    // Whatever a data file or a save holds, a label shows at most this much, so a huge text costs no more than a
    // screenful.
    text = Utf8::Prefix(text, kMaxShownCharacters);
    Builder builder(settings, pixelScale, atlas);
    // Bold is left false here because Add combines it with the settings' own flag.
    const RichStyle base{settings.color, settings.fontSize, false};
    if (settings.richText) {
        for (const RichElement& element : RichText::Parse(text, base)) {
            builder.Add(element);
        }
    } else {
        std::size_t start = 0;
        // Running up to and including the size lets an empty last piece through, which adds no
        // items. For "a\nb" the pieces start at 0 and 2, and the next start, 4, ends the loop.
        while (start <= text.size()) {
            const auto end = std::min(text.find('\n', start), text.size());
            RichElement run;
            run.text = std::string(text.substr(start, end - start));
            run.style = base;
            builder.Add(run);
            if (end < text.size()) {
                RichElement lineBreak;
                lineBreak.kind = RichKind::LineBreak;
                lineBreak.style = base;
                builder.Add(lineBreak);
            }
            start = end + 1;
        }
    }
    return builder.Finish(pixels, emitQuads);
}

}  // namespace engine
