/*
 * Tracks the pointers on a control, reduces them to one state and tints the object's graphic to
 * match. Pointer events, disabling and SetInteractable change a field and then call ApplyTint,
 * which works out the state from those fields and the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    target_ = Ref<Graphic>(Owner().GetComponent<Graphic>());
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // A press whose pointer slides off shows as Normal, and as Pressed again if it returns before
    // release.
    if (pointerDown_ && pointersInside_ > 0) {
        return SelectionState::Pressed;
    }
    return pointersInside_ > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ApplyTint() {
    Graphic* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    switch (CurrentState()) {
        case SelectionState::Normal:
            target->SetTint(colors_.normal);
            break;
        case SelectionState::Highlighted:
            target->SetTint(colors_.highlighted);
            break;
        case SelectionState::Pressed:
            target->SetTint(colors_.pressed);
            break;
        case SelectionState::Disabled:
            target->SetTint(colors_.disabled);
            break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++pointersInside_;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // Stops at zero, since a negative count would hide the next enter.
    pointersInside_ = pointersInside_ > 0 ? pointersInside_ - 1 : 0;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

// Forgets the pointers so that the control does not come back highlighted or pressed.
void Selectable::OnDisable() {
    pointersInside_ = 0;
    pointerDown_ = false;
    ApplyTint();
}

}  // namespace engine
