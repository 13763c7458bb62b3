#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Finds the UI's font files at run time: the folder named by the
// SHARPSHOT_FONT_DIR environment variable first, then the user's and the
// system's font folders where distributions put DejaVu.
class FontLocator {
public:
    static std::vector<std::filesystem::path> SearchFolders();
    static std::optional<std::filesystem::path> Find(std::string_view fileName);
};

}  // namespace engine
