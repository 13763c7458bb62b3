#pragma once

#include "engine/ui/CanvasGroup.h"

namespace game {

// A group the player cannot use yet stays visible at half strength, so they see what is coming.
inline void SetUsableDimmed(engine::CanvasGroup* group, bool usable) {
    if (group != nullptr) {
        group->SetInteractable(usable);
        group->SetAlpha(usable ? 1.0f : 0.5f);
    }
}

}  // namespace game
