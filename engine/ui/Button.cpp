/*
 * Turns a pointer click into a Press, which raises onClick while active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick.Raise();
    return true;
}

}  // namespace engine
