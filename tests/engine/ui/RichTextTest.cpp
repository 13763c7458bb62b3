/*
 * Parses marked-up strings and compares the result with a short written picture of it. Each case
 * goes through the parser with a fixed base style, and Describe flattens the elements to one
 * string, so a failure shows the whole parse at once. The table covers styles, nesting, sprites,
 * positions and line breaks, and then malformed tags, which must survive as text. A final test
 * checks the plain text form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichElement;
using engine::RichKind;
using engine::RichStyle;
using engine::RichText;

// White, size 40, not bold. Relative sizes in the cases are worked out from this 40, so changing
// it changes their expected values.
const RichStyle kBase{Color::White(), 40.0f, false};

// A compact picture of parsed output: text runs as [text], styles written
// only where they differ from the base, other elements as tags.
std::string Describe(const std::vector<RichElement>& elements) {
    std::string out;
    for (const RichElement& e : elements) {
        std::string style;
        if (!(e.style.color == kBase.color)) {
            // Adding 0.5 before the cast rounds to the nearest byte. Without it a channel stored
            // slightly below its value, such as 127.99, would print as 127.
            style += " c=" + std::to_string(static_cast<int>(e.style.color.r * 255 + 0.5f)) + "," +
                     std::to_string(static_cast<int>(e.style.color.g * 255 + 0.5f)) + "," +
                     std::to_string(static_cast<int>(e.style.color.b * 255 + 0.5f)) + "," +
                     std::to_string(static_cast<int>(e.style.color.a * 255 + 0.5f));
        }
        if (e.style.size != kBase.size) {
            style += " s=" + std::to_string(static_cast<int>(e.style.size));
        }
        if (e.style.bold) {
            style += " b";
        }
        switch (e.kind) {
            case RichKind::Text:
                // The style is printed for text runs alone; for the other kinds it is worked out
                // and left out of the picture.
                out += "[" + e.text + style + "]";
                break;
            case RichKind::LineBreak:
                out += "{br}";
                break;
            case RichKind::Sprite:
                // A sprite is given by name or by index, and an empty name means the index counts.
                out += e.spriteName.empty() ? "{sprite " + std::to_string(e.spriteIndex) + "}"
                                            : "{sprite " + e.spriteName + "}";
                break;
            case RichKind::Position:
                // A fraction prints as a percentage, so 0.5 becomes 50%; an absolute position
                // prints as it is. The cast cuts off decimals.
                out += "{pos " + std::to_string(static_cast<int>(e.position * (e.positionIsFraction ? 100 : 1))) +
                       (e.positionIsFraction ? "%" : "") + "}";
                break;
        }
    }
    return out;
}

// A pair of source markup and the picture Describe should give for it.
struct Case {
    const char* source;
    const char* expected;
};

// Names each generated case after its source text in test listings.
void PrintTo(const Case& c, std::ostream* out) { *out << c.source; }

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, ProducesStyledRuns) {
    // The source is repeated in the failure message because the picture alone does not show which
    // markup led to it.
    EXPECT_EQ(Describe(RichText::Parse(GetParam().source, kBase)), GetParam().expected) << GetParam().source;
}

// Sizes follow from the base: 150% of 40 is 60 and 50% is 20. A tag left open styles the rest of
// the string, as in the bare colour case. Rejected markup joins the text around it in one run, so
// "1 < 2 " is a single element, and a tag ends at its first '>', which leaves the second one in
// "<b>>" as bold text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(Case{"plain", "[plain]"}, Case{"<color=#FF8000>hot</color> cold", "[hot c=255,128,0,255][ cold]"},
                    Case{"<color=#00FF0080>half</color>", "[half c=0,255,0,128]"},
                    Case{"<color=red>r</color>", "[r c=255,0,0,255]"},
                    Case{"<color=\"red\">r</color>", "[r c=255,0,0,255]"}, Case{"<#0000FF>b", "[b c=0,0,255,255]"},
                    // Nested colours: closing the inner one returns to the outer.
                    Case{"<color=red>a<color=green>b</color>c</color>d",
                         "[a c=255,0,0,255][b c=0,255,0,255][c c=255,0,0,255][d]"},
                    Case{"<size=20>small</size>big", "[small s=20][big]"}, Case{"<size=150%>x</size>", "[x s=60]"},
                    Case{"<b>bold</b> not", "[bold b][ not]"},
                    Case{"<b><size=50%><color=red>all</color></size></b>", "[all c=255,0,0,255 s=20 b]"},
                    Case{"<sprite name=coin> 50", "{sprite coin}[ 50]"},
                    Case{"<sprite name=\"coin\">", "{sprite coin}"}, Case{"<sprite=3>", "{sprite 3}"},
                    Case{"a<pos=50%>b", "[a]{pos 50%}[b]"}, Case{"one<br>two\nthree", "[one]{br}[two]{br}[three]"},
                    // Unknown and broken tags stay as text.
                    Case{"<colr=red>x", "[<colr=red>x]"}, Case{"<size=>x", "[<size=>x]"},
                    Case{"<color=#12345>x", "[<color=#12345>x]"}, Case{"<color=nosuch>x", "[<color=nosuch>x]"},
                    Case{"<sprite name=>", "[<sprite name=>]"}, Case{"a < b", "[a < b]"}, Case{"open <b", "[open <b]"},
                    Case{"1 < 2 <b>x</b>", "[1 < 2 ][x b]"},
                    // A '<' that never closes is text, and a tag right after it still works.
                    Case{"<<b>x</b>", "[<][x b]"}, Case{"<b<b>x", "[<b][x b]"}, Case{"x<br", "[x<br]"},
                    Case{"<b>>", "[> b]"},
                    // Closing what was never opened changes nothing.
                    Case{"</color></size></b>x", "[x]"}));

TEST(RichTextTest, PlainTextDropsUnderstoodTagsOnly) {
    // The line break tag turns into a newline and the unknown tag is kept letter for letter.
    EXPECT_EQ(RichText::PlainText("<b>Level</b> <color=red>3</color><br><colr=x>!"), "Level 3\n<colr=x>!");
}

}  // namespace
