#pragma once

#include <optional>

#include "engine/draw/UiDrawList.h"

namespace engine {

// Where the UI hides everything drawn before it: the first vertex of the
// last plain, opaque, unclipped quad that covers the whole screen, if there
// is one. A loading screen over a level that is already running covers it
// like this, and then neither the world nor the panels under it need drawing.
std::optional<int> FindUiCover(const UiDrawList& list, int screenWidth, int screenHeight);

}  // namespace engine
