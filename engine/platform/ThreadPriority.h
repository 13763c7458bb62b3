#pragma once

namespace engine {

// Makes the calling thread yield the CPU to the rest of the game. Work made
// ahead of need (icons, sounds) runs while the window opens and the first
// frames are drawn; on a phone or a two-core machine those frames should not
// wait for it. Only the calling thread is lowered.
void LowerThisThreadsPriority();

}  // namespace engine
