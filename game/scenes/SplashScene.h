#pragma once

namespace game {

// The start-up scene: the session root with its loading panel, and the
// start-up screen with the title and version line.
void BuildSplashScene();

}  // namespace game
