/*
 * Scales a button on press and release and sets its group's alpha from whether it can be used. The
 * scale is tweened on the owner, while the alpha is polled every late update.
 */
#include "game/panels/level/ButtonFeel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ButtonFeel::Awake() { button_ = Owner().GetComponent<engine::Button>(); }

void ButtonFeel::OnPointerDown(engine::PointerEventData&) {
    if (button_ != nullptr && button_->IsInteractable()) {
        ScaleTo(kPressedScale, 0.06f);
    }
}

// Not conditional on the button being usable, so one disabled while held still grows back.
void ButtonFeel::OnPointerUp(engine::PointerEventData&) { ScaleTo(1.0f, 0.12f); }

void ButtonFeel::OnDisable() {
    // A button hidden in mid-press would otherwise come back shrunken.
    engine::Tween::Kill(&Owner());
    engine::RectTransform::Of(Owner()).SetLocalScale({1.0f, 1.0f});
}

void ButtonFeel::LateUpdate() {
    if (group != nullptr && button_ != nullptr) {
        group->SetAlpha(button_->IsInteractable() ? 1.0f : kUnusableAlpha);
    }
}

void ButtonFeel::ScaleTo(float scale, float seconds) {
    // Ends the earlier scaling first, so a quick release does not compete with the press.
    engine::Tween::Kill(&Owner());
    engine::Tween::Scale(&Owner(), scale, seconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

}  // namespace game
