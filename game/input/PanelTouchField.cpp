#include "game/input/PanelTouchField.h"

#include "engine/input/Input.h"

namespace game {

void PanelTouchField::OnPointerDown(engine::PointerEventData& data) {
    Pressed = true;
    PointerId = data.pointerId;
    PointerOld = data.position;
}

void PanelTouchField::OnPointerUp(engine::PointerEventData&) { Pressed = false; }

void PanelTouchField::OnDisable() {
    Pressed = false;
    TouchDist = {};
}

void PanelTouchField::Update() {
    if (!Pressed) {
        TouchDist = {};
        return;
    }
    // The finger is found by its id, never by its place in the touch list, which a second finger reorders;
    // without a touch of that id the pointer is the mouse.
    engine::Vector2 position = engine::Input::MousePosition();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == PointerId) {
            position = touch.position;
            break;
        }
    }
    TouchDist = position - PointerOld;
    PointerOld = position;
}

}  // namespace game
