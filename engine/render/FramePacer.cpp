/*
 * Compares each frame's picture with the last one drawn, and keeps the times of the last input and
 * the last draw between calls to decide whether this frame is worth drawing.
 */
#include "engine/render/FramePacer.h"

namespace engine {

bool FramePacer::ShouldDraw(double now, std::uint64_t picture, bool input, bool fullRateAsked, bool mustDraw) {
    if (input) {
        lastInput_ = now;
    }
    const bool changed = !shown_ || *shown_ != picture;
    const bool touched = now - lastInput_ < kQuietAfterSeconds;
    quiet_ = !touched && !fullRateAsked;
    const bool idleFrameDue = now - lastDraw_ >= 1.0 / kIdleFramesPerSecond;
    // On a quiet screen a change 0.1 s after the last draw waits until 0.25 s have passed; shown_
    // stays old meanwhile, so the change is not lost.
    const bool draw = mustDraw || (changed && (touched || fullRateAsked || idleFrameDue));
    if (draw) {
        shown_ = picture;
        lastDraw_ = now;
    }
    return draw;
}

}  // namespace engine
