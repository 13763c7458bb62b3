#include "game/input/GamepadLook.h"

#include "engine/input/Gamepad.h"

namespace game {

engine::Vector2 GamepadLook::DragOver(float seconds) {
    const engine::Vector2 left = engine::Gamepad::LeftStick();
    const engine::Vector2 right = engine::Gamepad::RightStick();
    // The stick pushed further wins, so resting a thumb on the other one changes nothing.
    const engine::Vector2 stick = right.Length() >= left.Length() ? right : left;
    // Speed grows with the square of the tilt: a small push lines up a shot, a full one swings round.
    const float tilt = stick.Length();
    return stick * (tilt * kFullTiltPixelsPerSecond * seconds);
}

}  // namespace game
