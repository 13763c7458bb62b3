#pragma once

#include <filesystem>

namespace engine {

// The folder the running program was started from, for finding what was installed beside it; empty when the
// platform cannot tell.
std::filesystem::path ExecutableFolder();

}  // namespace engine
