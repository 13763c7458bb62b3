#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game: builds the runtime with the game's scenes, opens the
// start-up scene and drives frames until the player quits or the time asked
// for with --seconds has passed. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
