/*
 * Starts two endless tweens on the object, one growing it and one fading it out. They share
 * duration and delay, so the jump back to the small size comes when the ring has faded fully.
 */
#include "game/effects/ButtonOutlineAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void ButtonOutlineAnimationScript::Start() {
    engine::Tween::Scale(&Owner(), engine::Vector3(scaleX, scaleY, 0.0f), animDuration)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Restart);
    // A ring drawn in several parts fades as one through its group.
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) {
        // The group is preferred over the image; with neither, only the scaling runs.
        engine::Tween::Fade(group, 0.0f, animDuration).SetDelay(delay).SetLoops(-1, engine::LoopType::Restart);
    } else if (auto* image = Owner().GetComponent<engine::Image>()) {
        engine::Tween::Fade(image, 0.0f, animDuration).SetDelay(delay).SetLoops(-1, engine::LoopType::Restart);
    }
}

}  // namespace game
