/*
 * Turns the SHARPSHOT_VERSION text into a string on each call.
 */
#include "game/core/Version.h"

namespace game {

std::string ApplicationVersion() { return SHARPSHOT_VERSION; }

}  // namespace game
