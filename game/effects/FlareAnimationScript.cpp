/*
 * Drives one coordinate of the object's anchored position with an endless or single tween, through
 * a getter and setter that share the chosen axis.
 */
#include "game/effects/FlareAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FlareAnimationScript::Start() {
    engine::RectTransform* rect = &engine::RectTransform::Of(Owner());
    const bool onX = isOnXAxis;
    auto get = [rect, onX] { return onX ? rect->AnchoredPosition().x : rect->AnchoredPosition().y; };
    auto set = [rect, onX](float value) {
        // The position is read afresh on each step so that the other coordinate keeps its current
        // value.
        engine::Vector2 position = rect->AnchoredPosition();
        (onX ? position.x : position.y) = value;
        rect->SetAnchoredPosition(position);
    };
    if (passThrough) {
        engine::Tween::To(&Owner(), get, set, 1.2f, animDuration)
            .SetDelay(delay)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Restart);
        return;
    }
    // One yoyo loop is a single pass, so with noLoop the streak stops at 1.0 and does not return.
    engine::Tween::To(&Owner(), get, set, 1.0f, animDuration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(noLoop ? 1 : -1, engine::LoopType::Yoyo);
}

}  // namespace game
