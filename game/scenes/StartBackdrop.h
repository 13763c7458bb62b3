#pragma once

namespace game {

// The 3D scene behind the start-up screen: a shooting stand at dusk with
// bottles on a plank and a paper target, seen by a slowly swaying camera.
void BuildStartBackdrop();

}  // namespace game
