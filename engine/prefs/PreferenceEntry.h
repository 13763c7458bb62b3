#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PreferenceType { Int, Float, String };

// One stored key as the developer tools show it (`prefs list`, the overlay):
// the value is already text so every tool prints it the same way.
struct PreferenceEntry {
    std::string key;
    PreferenceType type = PreferenceType::Int;
    std::string value;

    bool operator==(const PreferenceEntry&) const = default;
};

// "int", "float" or "string": the spelling used on the command line.
std::string_view PreferenceTypeName(PreferenceType type);

// Shortest text that reads back as the same float, so 1.0f is "1" and 0.5f is
// "0.5" rather than "1.000000" and "0.500000".
std::string FormatPreferenceFloat(float value);

}  // namespace engine
