/*
 * Builds UI tweens by handing To a target, a getter for the current value, a setter for the steps,
 * the end value and the duration. The getter and setter hold a raw pointer to the component, so it
 * must be alive whenever either runs. A null target yields an empty handle and starts nothing.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Placement.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle Tween::MoveAnchored(GameObject* target, const Vector2& to, float duration) {
    if (target == nullptr) {
        return {};
    }
    RectTransform* layout = target->GetComponent<RectTransform>();
    if (layout == nullptr) {
        layout = &RectTransform::Of(*target);
    }
    return To(
        layout, [layout] { return layout->AnchoredPosition(); },
        [layout](const Vector2& value) { layout->SetAnchoredPosition(value); }, to, duration);
}

TweenHandle Tween::Fade(Graphic* target, float alpha, float duration) {
    if (target == nullptr) {
        return {};
    }
    // The colour is read afresh at each write, so a tint changed by other code during the fade is
    // kept.
    return To(
        target, [target] { return target->GetColor().a; },
        [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); }, alpha, duration);
}

TweenHandle Tween::Fade(CanvasGroup* target, float alpha, float duration) {
    if (target == nullptr) {
        return {};
    }
    return To(
        target, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        duration);
}

TweenHandle Tween::ColorTo(Graphic* target, const Color& to, float duration) {
    if (target == nullptr) {
        return {};
    }
    // Alpha is written too, so a Fade running on the same graphic competes for it.
    return To(
        target, [target] { return target->GetColor(); }, [target](const Color& value) { target->SetColor(value); }, to,
        duration);
}

}  // namespace engine
