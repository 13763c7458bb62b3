/*
 * Builds an ordered list of folders from the environment and fixed system paths, and returns the
 * first match that is a regular file. The list is rebuilt on each Find, so a changed variable
 * counts from the next call.
 */
#include "engine/ui/FontLocator.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::vector<std::filesystem::path> FontLocator::SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* own = std::getenv("SHARPSHOT_FONT_DIR"); own != nullptr && *own != '\0') {
        folders.emplace_back(own);
    }
    // XDG_DATA_HOME replaces the folder under HOME instead of adding to it, and an empty variable
    // counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        folders.emplace_back(std::filesystem::path(data) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    for (const char* system : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                               "/usr/local/share/fonts"}) {
        folders.emplace_back(system);
    }
    return folders;
}

std::optional<std::filesystem::path> FontLocator::Find(std::string_view fileName) {
    for (const auto& folder : SearchFolders()) {
        // With an error_code a missing or unreadable folder doesn't throw; it counts as no match
        // and the search goes on.
        std::error_code error;
        const auto candidate = folder / fileName;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace engine
