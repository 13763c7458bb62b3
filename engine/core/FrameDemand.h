#pragma once

namespace engine {

// Whether this frame must be drawn at the full rate. Whatever moves on screen
// in a way the player follows (a level in play, a wheel that spins, a tween
// on its way to an end) asks for it each frame it moves; the window loop
// draws a still or softly looping screen at a low rate instead, so an idle
// menu does not spend a core painting the same picture again.
class FrameDemand {
public:
    static void KeepFullRate();
    // Whether anything asked since the last call; the loop calls it once a frame.
    static bool TakeFullRate();
};

}  // namespace engine
