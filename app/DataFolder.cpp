/*
 * Picks the data folder by looking for levels.json in the installed place, and falls back to the
 * path compiled in as SHARPSHOT_DATA_DIR.
 */
#include "app/DataFolder.h"

#include <system_error>

#include "engine/platform/ExecutableFolder.h"

namespace app {

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path folder = engine::ExecutableFolder();
    if (!folder.empty()) {
        const std::filesystem::path installed = (folder / ".." / "share" / "sharpshot" / "data").lexically_normal();
        std::error_code error;
        // With the error_code overload, a folder that cannot be read counts as not installed
        // instead of throwing.
        if (std::filesystem::is_regular_file(installed / "levels.json", error)) {
            return installed;
        }
    }
    return SHARPSHOT_DATA_DIR;
}

}  // namespace app
