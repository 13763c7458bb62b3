/*
 * Turns colours in the data, written as hex text or as an array of channels, into engine::Color.
 * ReadColor fetches a field and passes it to ColorOf, which leaves text to ParseHexColor; a
 * failure comes back as an empty optional, and only ReadColor reports it.
 */
#include "game/catalogue/DataColor.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace game {

std::optional<engine::Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255, so #rrggbb is opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    // Pair i starts at character 1 + 2i: 7 characters give three pairs, 9 give four.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, bytes[i], 16);
        // Both digits must be used up; "1g" parses as 1 but stops early and is refused.
        if (error != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
    }
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<engine::Color> ColorOf(const engine::JsonValue& value) {
    if (const std::optional<std::string> text = value.AsString()) {
        return ParseHexColor(*text);
    }
    if (!value.IsArray() || (value.Size() != 3 && value.Size() != 4)) {
        return std::nullopt;
    }
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const std::optional<double> channel = value.At(i).AsNumber();
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!channel || !(*channel >= 0.0 && *channel <= 1.0)) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*channel);
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ColorExpected(const engine::JsonValue& found) {
    const std::optional<std::string> text = found.AsString();
    return "expected a colour as #rrggbb, #rrggbbaa or 3 or 4 numbers from 0 to 1, found " +
           (text ? "\"" + *text + "\"" : found.KindName());
}

std::optional<engine::Color> ReadColor(engine::DataEntry& entry, std::string_view field) {
    const engine::JsonValue value = entry.Value().Field(field);
    std::optional<engine::Color> color = ColorOf(value);
    if (!color) {
        entry.Report(field, value.IsMissing() ? "missing" : ColorExpected(value));
    }
    return color;
}

}  // namespace game
