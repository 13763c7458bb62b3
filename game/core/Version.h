#pragma once

#include <string>

namespace game {

// The application's version string, shown on the start-up screen and by --version.
std::string ApplicationVersion();

}  // namespace game
