/*
 * Gives preference types and floats their text form; the type names are also what the SQLite store
 * writes in its type column and checks there.
 */
#include "engine/prefs/PreferenceEntry.h"

#include <charconv>

namespace engine {

std::string_view PreferenceTypeName(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "int";
}

std::string FormatPreferenceFloat(float value) {
    char buffer[32];
    // to_chars adds no NUL, so the end pointer sets the length.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace engine
