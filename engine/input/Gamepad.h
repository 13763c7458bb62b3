#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The buttons of a game controller laid out as the common twin-stick pad (A at the bottom of the four face
// buttons, B to its right). The triggers read as buttons too, pressed once pulled past half way.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    Count
};

// Sticks run -1..1 (x right, y up); triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The game controllers of the current frame, fed by the platform (SDL's game controller events) or by scripts
// and tests, read by game code. Every attached pad drives the one state, so it does not matter which a player
// picks up. B is the back key as well: it feeds Key::Back, so everything that goes back on a phone's back key
// goes back on the pad. A pad taken away lets go of everything it held, so no trigger stays pulled.
class Gamepad {
public:
    static bool Connected();
    static bool GetButton(PadButton button);
    static bool GetButtonDown(PadButton button);
    static bool GetButtonUp(PadButton button);
    static float Axis(PadAxis axis);
    // A stick with its dead zone taken out: zero in the middle, rising from there to 1 at full tilt, with its
    // direction kept, so a stick that rests slightly off centre never drifts the view.
    static Vector2 LeftStick();
    static Vector2 RightStick();
    // Whether the player is handling the pad this frame: a button held or
    // just changed, or a stick out of its dead zone.
    static bool InUse();

    // Feeding: BeginFrame (which Input::BeginFrame calls), then the events of the frame.
    static void BeginFrame();
    static void FeedAdded(int pad);
    static void FeedRemoved(int pad);
    static void FeedButton(PadButton button, bool down);
    static void FeedAxis(PadAxis axis, float value);
    static void Reset();

    // The part of a stick's travel that reads as rest.
    static constexpr float kDeadZone = 0.24f;
    // A trigger presses past this and lets go below the lower mark, so one resting near the edge cannot chatter.
    static constexpr float kTriggerPress = 0.5f;
    static constexpr float kTriggerRelease = 0.3f;
};

}  // namespace engine
