/*
 * Calls the stored bus method with the stored number when the Button on the same object is
 * pressed. It listens only while enabled, and a press does nothing until both caller and action
 * are set.
 */
#include "game/menu/BusButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenuControlCaller.h"

namespace game {

void BusButton::Press() {
    if (caller != nullptr && action != nullptr) {
        (caller->*action)(value);
    }
}

void BusButton::OnEnable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Add(this, &BusButton::Press);
    }
}

void BusButton::OnDisable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Remove(this, &BusButton::Press);
    }
}

}  // namespace game
