#include "game/input/ButtonState.h"

namespace game {

void ButtonState::OnPointerDown(engine::PointerEventData&) { buttonPressed = true; }

void ButtonState::OnPointerUp(engine::PointerEventData&) { buttonPressed = false; }

// A hidden button gets no pointer up, so it must not stay held.
void ButtonState::OnDisable() { buttonPressed = false; }

}  // namespace game
