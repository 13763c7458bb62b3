#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The few UTF-8 operations text needs. Malformed bytes decode as U+FFFD so
// a bad string shows a replacement mark instead of stopping the line.
class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    // Removes the last whole character (never half of one).
    static void PopBack(std::string& text);
    // The first `count` characters.
    static std::string_view Prefix(std::string_view text, std::size_t count);
};

}  // namespace engine
