// Turning SDL's game controller events into the game's pad state, for Window::PollEvents.
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/platform/WindowImpl.h"

namespace engine {
namespace {

// Buttons left out here, such as the guide button and the stick clicks, give nullopt, and
// FeedGamepadEvent then drops them.
std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// SDL's sticks point y down and run -32768..32767; ours point y up and run -1..1.
std::optional<std::pair<PadAxis, float>> MapAxis(Uint8 axis, Sint16 raw) {
    // Dividing by 32767 makes a full positive push exactly 1, while -32768 comes out at about
    // -1.00003; nothing here clamps it.
    const float value = static_cast<float>(raw) / 32767.0f;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return std::pair{PadAxis::LeftX, value};
        case SDL_CONTROLLER_AXIS_LEFTY:
            // Negated because SDL's up is negative: a raw -16384 gives about -0.5, which becomes
            // 0.5 upwards.
            return std::pair{PadAxis::LeftY, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return std::pair{PadAxis::RightX, value};
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return std::pair{PadAxis::RightY, -value};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return std::pair{PadAxis::LeftTrigger, value};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return std::pair{PadAxis::RightTrigger, value};
        default:
            return std::nullopt;
    }
}

// Files the opened pad under its instance id, because a device index can shift as pads come and
// go, while the id stays the same until the pad is unplugged.
void Attach(Window::Impl& impl, int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::Warning(std::string("Gamepad: cannot open a controller (") + SDL_GetError() + ")");
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a controller that is already open only adds to SDL's count of users, so this close
    // drops the extra reference and leaves the stored handle working.
    if (impl.pads.contains(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    impl.pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Gamepad: ") + (name != nullptr ? name : "a controller") + " plugged in");
    Gamepad::FeedAdded(id);
}

// An id that Attach never stored, for instance after a failed open, is ignored, so FeedRemoved
// follows only for pads that were announced with FeedAdded.
void Detach(Window::Impl& impl, SDL_JoystickID id) {
    const auto found = impl.pads.find(id);
    if (found == impl.pads.end()) {
        return;
    }
    SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
    impl.pads.erase(found);
    Gamepad::FeedRemoved(id);
}

}  // namespace

// A failure is logged and the window goes on without pads. SDL reports controllers that are
// already connected as added events, so they too arrive through Attach.
void OpenGamepads(Window::Impl& impl) {
    impl.padsAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!impl.padsAvailable) {
        Log::Info(std::string("Gamepad: no controller support here (") + SDL_GetError() + ")");
    }
}

// Pads are closed before the subsystem they belong to is shut down. The flag pairs the quit with a
// successful init, so a second call does nothing.
void CloseGamepads(Window::Impl& impl) {
    for (const auto& [id, pad] : impl.pads) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
        Gamepad::FeedRemoved(id);
    }
    impl.pads.clear();
    if (impl.padsAvailable) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        impl.padsAvailable = false;
    }
}

// True means the event was one of the controller kinds below, even when its button or axis has no
// mapping.
bool FeedGamepadEvent(Window::Impl& impl, const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added event `which` is a device index; for a removed one it is an instance
            // id.
            Attach(impl, event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Detach(impl, event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button)) {
                Gamepad::FeedButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = MapAxis(event.caxis.axis, event.caxis.value)) {
                Gamepad::FeedAxis(axis->first, axis->second);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
