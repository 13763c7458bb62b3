#pragma once

#include <memory>

#include "engine/input/Gamepad.h"

namespace engine {

// A game controller made in software and plugged into SDL, so that a machine with no pad can drive the
// platform's own controller path (plugging in, buttons, sticks, taking it away) as a real one would. Its input
// counts even while no window has the focus, as an offscreen window never does. Needs an open Window.
class VirtualGamepad {
public:
    // The pad, plugged in; nullptr after one log line when SDL cannot make one.
    static std::unique_ptr<VirtualGamepad> Plug();
    // Takes the pad away again.
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Any button but the triggers, which are axes.
    void SetButton(PadButton button, bool down);
    // In the game's units: sticks -1..1 with y up, triggers 0..1.
    void SetAxis(PadAxis axis, float value);

private:
    VirtualGamepad(int deviceIndex, void* joystick) : deviceIndex_(deviceIndex), joystick_(joystick) {}

    int deviceIndex_;
    void* joystick_;
};

}  // namespace engine
