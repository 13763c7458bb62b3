/*
 * Shows one picture at once, then steps through the list on a repeating timer, with index holding
 * the next picture to show.
 */
#include "game/effects/FlagAnimation.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

FlagAnimation::FlagAnimation() { BindMethod("ShowNextFlag", &FlagAnimation::ShowNextFlag); }

void FlagAnimation::Start() {
    ShowNextFlag();
    if (fps <= 0.0f) {
        // No pace to wave at: the first picture stays.
        engine::Log::Warning("FlagAnimation: fps must be above 0; the flag stands still");
        return;
    }
    InvokeRepeating("ShowNextFlag", 1.0f / fps, 1.0f / fps);
}

void FlagAnimation::ShowNextFlag() {
    if (flags.empty()) {
        return;
    }
    // index can be set from outside, so it is brought back into range before use.
    if (index < 0 || index >= static_cast<int>(flags.size())) {
        index = 0;
    }
    for (engine::Image* image : flagImages) {
        image->SetSprite(flags[index]);
    }
    // With 4 pictures, index 3 is followed by 0.
    index = (index + 1) % static_cast<int>(flags.size());
}

}  // namespace game
