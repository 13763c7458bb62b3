/*
 * Folds the events of the attached pads into one shared state that the getters read. BeginFrame
 * has to run before a frame's events, because it clears the edges those events set. Real buttons
 * and trigger pulls go through the same edge logic, while sticks are stored raw and lose their
 * dead zone only when read.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/input/ButtonEdges.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::size_t kButtonCount = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kAxisCount = static_cast<std::size_t>(PadAxis::Count);

struct PadState {
    std::set<int> pads;
    std::array<ButtonEdges, kButtonCount> buttons{};
    std::array<float, kAxisCount> axes{};
};

PadState& SharedPadState() {
    static PadState state;
    return state;
}

// Each test case starts as a fresh process, with no pad attached and nothing held.
class GamepadStatics final : public ProcessStatics::Entry {
public:
    GamepadStatics() : Entry(StaticScope::Run) {}
    void Reset() override { Gamepad::Reset(); }
};
GamepadStatics gamepadStatics;

// Does not check the index; callers pass a button that is known to be in range.
ButtonEdges& Edges(PadButton button) { return SharedPadState().buttons[static_cast<std::size_t>(button)]; }

// A negative value becomes huge in the cast, so one comparison rejects both ends, Count included.
bool Valid(PadButton button) { return static_cast<std::size_t>(button) < kButtonCount; }

void FeedEdges(PadButton button, bool down) {
    Edges(button).Feed(down);
    // Done here rather than in FeedButton so that the release made by FeedRemoved reaches the back
    // key too.
    if (button == PadButton::B) {
        Input::FeedKey(Key::Back, down);
    }
}

Vector2 WithoutDeadZone(float x, float y) {
    const float length = std::sqrt(x * x + y * y);
    if (length <= Gamepad::kDeadZone) {
        return Vector2::Zero();
    }
    // Stretches the rest of the travel over 0..1: a tilt of 0.62 gives (0.62 - 0.24) / 0.76 = 0.5.
    // The cap holds corners, where the length can pass 1, to 1.
    const float scaled = std::min(1.0f, (length - Gamepad::kDeadZone) / (1.0f - Gamepad::kDeadZone));
    return {x / length * scaled, y / length * scaled};
}

}  // namespace

bool Gamepad::Connected() { return !SharedPadState().pads.empty(); }
bool Gamepad::GetButton(PadButton button) { return Valid(button) && Edges(button).held; }
bool Gamepad::GetButtonDown(PadButton button) { return Valid(button) && Edges(button).down; }
bool Gamepad::GetButtonUp(PadButton button) { return Valid(button) && Edges(button).up; }

float Gamepad::Axis(PadAxis axis) {
    const auto index = static_cast<std::size_t>(axis);
    return index < kAxisCount ? SharedPadState().axes[index] : 0.0f;
}

// A trigger counts through its button, so a light pull that never reaches the press mark does not
// register.
bool Gamepad::InUse() {
    for (const ButtonEdges& button : SharedPadState().buttons) {
        if (button.held || button.down || button.up) {
            return true;
        }
    }
    return LeftStick() != Vector2::Zero() || RightStick() != Vector2::Zero();
}

Vector2 Gamepad::LeftStick() { return WithoutDeadZone(Axis(PadAxis::LeftX), Axis(PadAxis::LeftY)); }
Vector2 Gamepad::RightStick() { return WithoutDeadZone(Axis(PadAxis::RightX), Axis(PadAxis::RightY)); }

void Gamepad::BeginFrame() {
    for (ButtonEdges& button : SharedPadState().buttons) {
        button.Age();
    }
}

void Gamepad::FeedAdded(int pad) {
    if (SharedPadState().pads.insert(pad).second) {
        Log::Info("Gamepad " + std::to_string(pad) + " attached");
    }
}

void Gamepad::FeedRemoved(int pad) {
    // An unknown id changes nothing. For a known one everything is let go, whichever pad pressed
    // it, since the state does not record that.
    if (SharedPadState().pads.erase(pad) == 0) {
        return;
    }
    Log::Info("Gamepad " + std::to_string(pad) + " taken away");
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (SharedPadState().buttons[i].held) {
            FeedEdges(static_cast<PadButton>(i), false);
        }
    }
    SharedPadState().axes.fill(0.0f);
}

void Gamepad::FeedButton(PadButton button, bool down) {
    if (Valid(button)) {
        FeedEdges(button, down);
    }
}

void Gamepad::FeedAxis(PadAxis axis, float value) {
    const auto index = static_cast<std::size_t>(axis);
    // A NaN would pass through the clamp, so such values are dropped and the last good one stays.
    if (index >= kAxisCount || !std::isfinite(value)) {
        return;
    }
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    SharedPadState().axes[index] = value;
    if (!trigger) {
        return;
    }
    const PadButton button = axis == PadAxis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
    // A tap within one frame still reads as held while its release waits. Counting it as released
    // lets a second pull reach Feed, which cancels that release.
    const bool held = Edges(button).held && !Edges(button).releasePending;
    // Between the marks nothing changes: after 0.6 presses, 0.4 keeps it held, 0.29 lets go, and
    // 0.4 again does not press.
    if (!held && value >= kTriggerPress) {
        FeedEdges(button, true);
    } else if (held && value < kTriggerRelease) {
        FeedEdges(button, false);
    }
}

// Drops held buttons without an up edge.
void Gamepad::Reset() { SharedPadState() = PadState{}; }

}  // namespace engine
