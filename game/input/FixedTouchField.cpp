#include "game/input/FixedTouchField.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {
namespace {

std::optional<engine::Touch> FindFinger(int fingerId) {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == fingerId) {
            return touch;
        }
    }
    return std::nullopt;
}

}  // namespace

void FixedTouchField::Release() {
    Pressed = false;
    PointerId = -1;
    TouchDist = {};
}

void FixedTouchField::Update() {
    TouchDist = {};
    if (Pressed && PointerId >= 0) {
        // The drag is looked up by its finger, never by its place in the touch list: lifting the fire
        // finger reorders the list, and the view must not jump to the other finger.
        const std::optional<engine::Touch> touch = FindFinger(PointerId);
        if (!touch) {
            Release();
        } else {
            TouchDist = touch->position - PointerOld;
            PointerOld = touch->position;
            if (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled) {
                Pressed = false;
                PointerId = -1;
            }
        }
        return;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A press on a button or panel belongs to the UI, not to looking around.
        if (touch.phase == engine::TouchPhase::Began && !engine::EventSystem::IsPointerOverUi(touch.fingerId)) {
            Pressed = true;
            PointerId = touch.fingerId;
            PointerOld = touch.position;
            return;
        }
    }
}

void FixedTouchField::OnDisable() { Release(); }

}  // namespace game
