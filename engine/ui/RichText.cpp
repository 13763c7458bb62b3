/*
 * Turns a tagged string into a flat list of styled elements in one pass from left to right. The
 * parser holds a colour stack, a size stack and a bold depth: opening tags change them, closing
 * tags undo the latest change, and an element copies the style in force when it is created. A tag
 * handler reports whether it accepted the tag; a refused one falls back to ordinary characters.
 * Plain text comes from the same parse, with styles, sprites and positions dropped.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are compared exactly and in lower case, so "Red" is not found and a tag using it stays
// visible as text.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", Color::FromBytes(0, 0, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},
    {"green", Color::FromBytes(0, 255, 0)},
    {"orange", Color::FromBytes(255, 128, 0)},
    {"purple", Color::FromBytes(160, 32, 240)},
    {"red", Color::FromBytes(255, 0, 0)},
    {"white", Color::FromBytes(255, 255, 255)},
    {"yellow", Color::FromBytes(255, 255, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
    {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},
}};

// Gives 0 to 15, or -1 for any other character; callers must test the sign before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Removes one matching pair of quotes. The length test keeps a lone quote from counting as both
// ends, and a mismatched pair is left in place for the caller's own checks to refuse.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Accepts the text only if the whole of it is a number, so "12px" gives nullopt. std::from_chars
// does not take a leading '+', which is why it is stripped first.
std::optional<float> ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A tag's content (between '<' and '>') split into a name and a value.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool hasValue = false;
};

// Splits at the first '=', so any later one stays in the value. The parts are views into the
// source and own no characters.
Tag SplitTag(std::string_view body) {
    const auto equals = body.find('=');
    if (equals == std::string_view::npos) {
        return {body, {}, false};
    }
    return {body.substr(0, equals), body.substr(equals + 1), true};
}

class Parser {
public:
    // Both stacks start with the base style's entry, and Pop never removes the last one, so
    // Current can call back() at any time.
    explicit Parser(const RichStyle& base) : base_(base), colors_{base.color}, sizes_{base.size} {}

    // An accepted tag is skipped whole. After a refused one only the '<' is appended and the scan
    // goes on with the next character, so the rest of it comes out as text. The result is moved
    // out, so a parser serves for one run.
    std::vector<RichElement> Run(std::string_view source) {
        std::size_t i = 0;
        while (i < source.size()) {
            const char c = source[i];
            if (c == '\n') {
                Push(RichKind::LineBreak);
                ++i;
                continue;
            }
            if (c == '<') {
                // A tag closes before the next '<'. Looking for '>' only that far keeps a text full of unclosed
                // '<' linear: each stretch between two of them is searched once.
                const std::size_t nextOpen = std::min(source.find('<', i + 1), source.size());
                // With "<<b>" the first '<' finds no '>' before the second one and becomes text,
                // while the second still opens a bold tag.
                const std::size_t close = source.substr(0, nextOpen).find('>', i + 1);
                if (close != std::string_view::npos && Apply(source.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            AppendText(c);
            ++i;
        }
        return std::move(out_);
    }

private:
    RichStyle Current() const { return {colors_.back(), sizes_.back(), boldDepth_ > 0}; }

    void AppendText(char c) {
        // Extends the last run while its style is unchanged. Comparing styles rather than watching
        // for tags means "a<b></b>c" still yields the single run "ac".
        if (out_.empty() || out_.back().kind != RichKind::Text || !(out_.back().style == Current())) {
            RichElement element;
            element.style = Current();
            out_.push_back(std::move(element));
        }
        out_.back().text.push_back(c);
    }

    // The returned reference holds only until out_ grows again, so callers fill in the extra
    // fields at once.
    RichElement& Push(RichKind kind) {
        RichElement element;
        element.kind = kind;
        element.style = Current();
        out_.push_back(std::move(element));
        return out_.back();
    }

    // Applies the tag and says whether it was one we understand.
    bool Apply(std::string_view body) {
        if (body == "b") {
            ++boldDepth_;
            return true;
        }
        if (body == "/b") {
            // Depth is counted so that nested bold ends with the outermost closing tag; a surplus
            // one is swallowed and leaves the depth at zero.
            boldDepth_ = boldDepth_ > 0 ? boldDepth_ - 1 : 0;
            return true;
        }
        if (body == "br") {
            Push(RichKind::LineBreak);
            return true;
        }
        if (body == "/color") {
            Pop(colors_);
            return true;
        }
        if (body == "/size") {
            Pop(sizes_);
            return true;
        }
        // The '#' is passed along because ParseColor uses it to tell hex from names.
        if (!body.empty() && body.front() == '#') {
            return PushColor(body);
        }
        // Checked before SplitTag, which would take "sprite name" as the tag's name. Dropping six
        // characters keeps the separator, by which ApplySprite tells the two forms apart.
        if (body.starts_with("sprite ") || body.starts_with("sprite=")) {
            return ApplySprite(body.substr(6));
        }
        const Tag tag = SplitTag(body);
        if (!tag.hasValue) {
            return false;
        }
        if (tag.name == "color") {
            return PushColor(Unquote(tag.value));
        }
        if (tag.name == "size") {
            return PushSize(Unquote(tag.value));
        }
        if (tag.name == "pos") {
            return ApplyPosition(Unquote(tag.value));
        }
        return false;
    }

    bool PushColor(std::string_view value) {
        Color color;
        if (!RichText::ParseColor(value, color)) {
            return false;
        }
        colors_.push_back(color);
        return true;
    }

    // Percentages and signed values refer to the base size, not the enclosing one, so nested tags
    // do not compound. With a base of 40, "50%" gives 20, "+10" gives 50 and "-10" gives 30. A
    // percent sign takes precedence over a leading sign.
    bool PushSize(std::string_view value) {
        const bool percent = !value.empty() && value.back() == '%';
        const bool relative = !percent && !value.empty() && (value.front() == '+' || value.front() == '-');
        const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number) {
            return false;
        }
        float size = *number;
        if (percent) {
            size = base_.size * *number / 100.0f;
        } else if (relative) {
            size = base_.size + *number;
        }
        // A result of zero or less is refused, so with a base of 40 "-40" leaves the tag in the
        // text.
        if (size <= 0.0f) {
            return false;
        }
        sizes_.push_back(size);
        return true;
    }

    // "50%" is stored as the fraction 0.5 and "120" as 120 units. The number is parsed before the
    // push, so a refused tag leaves no element behind.
    bool ApplyPosition(std::string_view value) {
        const bool percent = !value.empty() && value.back() == '%';
        const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number) {
            return false;
        }
        RichElement& element = Push(RichKind::Position);
        element.position = percent ? *number / 100.0f : *number;
        element.positionIsFraction = percent;
        return true;
    }

    // `rest` follows the word "sprite": "=3" or " name=coin" / " name=\"coin\"".
    bool ApplySprite(std::string_view rest) {
        if (rest.starts_with("=")) {
            int index = -1;
            const std::string_view digits = Unquote(rest.substr(1));
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // Trailing characters and negative numbers are refused, so -1 never gets stored as if
            // it were a chosen index.
            if (error != std::errc() || end != digits.data() + digits.size() || index < 0) {
                return false;
            }
            Push(RichKind::Sprite).spriteIndex = index;
            return true;
        }
        while (rest.starts_with(" ")) {
            rest.remove_prefix(1);
        }
        const Tag tag = SplitTag(rest);
        const std::string_view name = Unquote(tag.value);
        // Spaces or quotes left inside the name mean a mismatched quote or a further attribute, as
        // in "name=coin size=2", and the tag is refused.
        if (tag.name != "name" || name.empty() || name.find_first_of(" \"'") != std::string_view::npos) {
            return false;
        }
        Push(RichKind::Sprite).spriteName = std::string(name);
        return true;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (stack.size() > 1) {
            stack.pop_back();
        }
    }

    RichStyle base_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    std::vector<RichElement> out_;
};

}  // namespace

// `out` is written only on success; on failure the caller's colour is untouched.
bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) {
        return false;
    }
    if (value.front() != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (named.name == value) {
                out = named.color;
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = value.substr(1);
    // Alpha starts opaque and is overwritten only by the forms with four or eight digits.
    std::array<int, 4> channels{0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        for (std::size_t i = 0; i < hex.size(); ++i) {
            const int d = HexDigit(hex[i]);
            if (d < 0) {
                return false;
            }
            // Multiplying by 17 repeats the digit: 'f' becomes 255, and '8' becomes 136, the same
            // as "88".
            channels[i] = d * 17;
        }
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, and i = 4 lands in channel
            // 2, blue.
            channels[i / 2] = hi * 16 + lo;
        }
    } else {
        return false;
    }
    out = Color::FromBytes(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                           static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
    return true;
}

std::vector<RichElement> RichText::Parse(std::string_view source, const RichStyle& base) {
    return Parser(base).Run(source);
}

// Sprites and positions add nothing, so "a<sprite=3>b" gives "ab"; refused tags remain, being text
// already.
std::string RichText::PlainText(std::string_view source) {
    std::string plain;
    for (const RichElement& element : Parse(source, RichStyle{})) {
        if (element.kind == RichKind::Text) {
            plain += element.text;
        } else if (element.kind == RichKind::LineBreak) {
            plain += '\n';
        }
    }
    return plain;
}

}  // namespace engine
