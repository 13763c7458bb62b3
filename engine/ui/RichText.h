#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The style a piece of text starts with.
struct RichStyle {
    Color color = Color::White();
    float size = 36.0f;
    bool bold = false;

    bool operator==(const RichStyle&) const = default;
};

enum class RichKind { Text, Sprite, LineBreak, Position };

// One piece of parsed text: a run of characters in one style, an inline
// sprite, a line break, or a jump to a horizontal position.
struct RichElement {
    RichKind kind = RichKind::Text;
    std::string text;
    RichStyle style;
    // Sprites: by name, or by index in the icon sheet when the name is empty.
    std::string spriteName;
    int spriteIndex = -1;
    // Positions: a fraction of the line width (percent given) or canvas units.
    float position = 0.0f;
    bool positionIsFraction = false;

    bool operator==(const RichElement&) const = default;
};

// Splits text with tags into styled runs. Understood: <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=name>, <#RRGGBB>, </color>, <size=N>,
// <size=N%>, </size>, <b>, </b>, <sprite name=x>, <sprite name="x">,
// <sprite=N>, <pos=N%>, <pos=N>, <br> and newlines. A tag that is unknown
// or malformed, or a '<' that never closes, stays in the text as written, so
// a typo shows on screen instead of silently eating words.
class RichText {
public:
    static std::vector<RichElement> Parse(std::string_view source, const RichStyle& base);
    // The text with every understood tag removed and breaks as '\n'.
    static std::string PlainText(std::string_view source);
    // Colour names and hex forms (#RGB, #RGBA, #RRGGBB, #RRGGBBAA).
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
