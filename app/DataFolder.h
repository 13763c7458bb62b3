#pragma once

#include <filesystem>

namespace app {

// The data folder when none is given: the one installed with the binary (../share/sharpshot/data beside its
// bin/ folder), else the one it was built from.
std::filesystem::path DefaultDataFolder();

}  // namespace app
