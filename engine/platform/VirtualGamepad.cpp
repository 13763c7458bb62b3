/*
 * Drives a virtual SDL joystick from code. Plug attaches the device and opens it, and the object
 * it returns keeps both the device index and the open handle until its destructor gives them back.
 * SetButton and SetAxis translate the game's names and units into SDL's and write them to that
 * handle. SDL applies the written values at its next joystick update, which polling for events
 * also triggers, so a change shows up as an event only after that.
 */
#include "engine/platform/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL's own numbering, written out here rather than shared with the event mapping, so that a mistake in one
// shows against the other.
int SdlButton(PadButton button) {
    // Values with no SDL button of their own come out as INVALID, which SetButton takes as a
    // reason to do nothing.
    switch (button) {
        case PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case PadButton::X:
            return SDL_CONTROLLER_BUTTON_X;
        case PadButton::Y:
            return SDL_CONTROLLER_BUTTON_Y;
        case PadButton::Back:
            return SDL_CONTROLLER_BUTTON_BACK;
        case PadButton::Start:
            return SDL_CONTROLLER_BUTTON_START;
        case PadButton::LeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case PadButton::DpadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::DpadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::DpadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::DpadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default:
            return SDL_CONTROLLER_BUTTON_INVALID;
    }
}

}  // namespace

std::unique_ptr<VirtualGamepad> VirtualGamepad::Plug() {
    // Without this hint SDL drops joystick input while none of the program's windows has the
    // focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Sized to SDL's full controller numbering, so its button and axis constants serve directly as
    // indices on the virtual joystick.
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Sharpshot virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (joystick == nullptr) {
        // The error text is read before the detach below, which could replace it.
        Log::Warning(std::string("Gamepad: cannot make a virtual controller (") + SDL_GetError() + ")");
        // Attached but not opened: unplugged again so that no ownerless pad stays behind.
        if (index >= 0) {
            SDL_JoystickDetachVirtual(index);
        }
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<VirtualGamepad>(new VirtualGamepad(index, joystick));
}

// Undoes Plug in reverse order: the open handle goes first, then the device it refers to.
VirtualGamepad::~VirtualGamepad() {
    SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    SDL_JoystickDetachVirtual(deviceIndex_);
}

void VirtualGamepad::SetButton(PadButton button, bool down) {
    if (const int sdl = SdlButton(button); sdl != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), sdl, down ? 1 : 0);
    }
}

// Values are clamped before scaling, so an oversized one cannot overflow the 16-bit result. A
// LeftY of 0.5 is negated to -0.5, scaled to -16383.5 and rounded away from zero to -16384; a
// value of 3 is written as 32767.
void VirtualGamepad::SetAxis(PadAxis axis, float value) {
    // SDL's sticks point y down; its triggers and sticks run to 32767.
    const auto raw = [](float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    switch (axis) {
        case PadAxis::LeftX:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, raw(value));
            break;
        case PadAxis::LeftY:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, raw(-value));
            break;
        case PadAxis::RightX:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, raw(value));
            break;
        case PadAxis::RightY:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, raw(-value));
            break;
        case PadAxis::LeftTrigger:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, raw(value));
            break;
        case PadAxis::RightTrigger:
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw(value));
            break;
        case PadAxis::Count:
            break;
    }
}

}  // namespace engine
