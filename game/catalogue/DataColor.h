#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DataEntry.h"
#include "engine/data/JsonValue.h"
#include "engine/math/Color.h"

namespace game {

// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> ParseHexColor(std::string_view text);

// A colour written as "#rrggbb", "#rrggbbaa" or a list of red, green, blue and optionally alpha from 0 to 1.
std::optional<engine::Color> ColorOf(const engine::JsonValue& value);
// What a problem line says a colour should have been, and what was found instead.
std::string ColorExpected(const engine::JsonValue& found);

// The field's colour; a problem (and nothing) for anything else.
std::optional<engine::Color> ReadColor(engine::DataEntry& entry, std::string_view field);

}  // namespace game
