#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/ProcessStatics.h"
#include "engine/input/ButtonEdges.h"
#include "engine/input/Gamepad.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeyCount = static_cast<int>(Key::Count);

// A finger the platform reported. A touch that begins and ends inside one
// frame still shows as Began for that frame and Ended on the next, so a quick
// tap is never lost between two reads.
struct TrackedTouch {
    Touch touch;
    std::optional<TouchPhase> pendingEnd;
};

// Keys and mouse buttons read alike. Mouse buttons set their edges themselves and keep both in the one frame,
// unlike keys, since their finger-0 touch already carries the click over to the next frame.
using ButtonState = ButtonEdges;

// The mouse seen as finger 0 while the left button is held.
struct MouseTouch {
    bool active = false;
    std::optional<TouchPhase> pendingEnd;
    Touch touch;
};

struct InputState {
    std::vector<TrackedTouch> touches;
    std::array<ButtonState, kMouseButtons> buttons{};
    std::array<ButtonState, kKeyCount> keys{};
    Vector2 mousePosition;
    Vector2 wheel;
    bool mousePresent = false;
    MouseTouch mouseTouch;
    std::string typedText;
    // Something was fed since the frame began, even a move that changes nothing.
    bool fed = false;
};

InputState& SharedInputState() {
    static InputState state;
    return state;
}

// Tests start each case as a fresh process; the input must not carry a held
// key or finger over from the previous case.
class InputStatics final : public ProcessStatics::Entry {
public:
    InputStatics() : Entry(StaticScope::Run) {}
    void Reset() override { Input::Reset(); }
};
InputStatics inputStatics;

// Moves a touch on to the next frame; false once it has ended.
bool AgeTouch(Touch& touch, std::optional<TouchPhase>& pendingEnd) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        return false;
    }
    touch.deltaPosition = Vector2::Zero();
    touch.phase = pendingEnd.value_or(TouchPhase::Stationary);
    pendingEnd.reset();
    return true;
}

ButtonState* Button(int button) {
    if (button < 0 || button >= kMouseButtons) {
        return nullptr;
    }
    return &SharedInputState().buttons[static_cast<std::size_t>(button)];
}

const ButtonState& KeyState(Key key) {
    static const ButtonState none;
    const int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? SharedInputState().keys[static_cast<std::size_t>(index)] : none;
}

}  // namespace

int Input::TouchCount() {
    const InputState& state = SharedInputState();
    if (!state.touches.empty()) {
        return static_cast<int>(state.touches.size());
    }
    return state.mouseTouch.active ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& state = SharedInputState();
    if (!state.touches.empty()) {
        if (index >= 0 && index < static_cast<int>(state.touches.size())) {
            return state.touches[static_cast<std::size_t>(index)].touch;
        }
    } else if (index == 0 && state.mouseTouch.active) {
        return state.mouseTouch.touch;
    }
    return Touch{-1, {}, {}, TouchPhase::Canceled};
}

bool Input::GetMouseButton(int button) {
    const ButtonState* state = Button(button);
    return state != nullptr && state->held;
}

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* state = Button(button);
    return state != nullptr && state->down;
}

bool Input::GetMouseButtonUp(int button) {
    const ButtonState* state = Button(button);
    return state != nullptr && state->up;
}

Vector2 Input::MousePosition() { return SharedInputState().mousePosition; }
Vector2 Input::MouseScrollDelta() { return SharedInputState().wheel; }
void Input::FeedMouseWheel(Vector2 notches) {
    SharedInputState().fed = true;
    SharedInputState().wheel += notches;
}
bool Input::MousePresent() { return SharedInputState().mousePresent; }

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).down; }
bool Input::GetKeyUp(Key key) { return KeyState(key).up; }

const std::string& Input::TypedText() { return SharedInputState().typedText; }

void Input::BeginFrame() {
    InputState& state = SharedInputState();
    state.fed = false;
    state.wheel = Vector2::Zero();
    for (ButtonState& button : state.buttons) {
        button.down = button.up = false;
    }
    for (ButtonState& key : state.keys) {
        key.Age();
    }
    Gamepad::BeginFrame();
    state.typedText.clear();
    std::erase_if(state.touches, [](TrackedTouch& tracked) { return !AgeTouch(tracked.touch, tracked.pendingEnd); });
    if (state.mouseTouch.active) {
        state.mouseTouch.active = AgeTouch(state.mouseTouch.touch, state.mouseTouch.pendingEnd);
    }
}

void Input::FeedMouseMove(Vector2 position) {
    SharedInputState().fed = true;
    InputState& state = SharedInputState();
    MouseTouch& mouse = state.mouseTouch;
    // A motion event that does not move (the platform repeats positions) keeps the finger stationary.
    if (mouse.active && mouse.touch.phase != TouchPhase::Ended && !(position == mouse.touch.position)) {
        mouse.touch.deltaPosition += position - mouse.touch.position;
        mouse.touch.position = position;
        if (mouse.touch.phase == TouchPhase::Stationary) {
            mouse.touch.phase = TouchPhase::Moved;
        }
    }
    state.mousePosition = position;
    state.mousePresent = true;
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    SharedInputState().fed = true;
    ButtonState* state = Button(button);
    if (state == nullptr) {
        return;
    }
    FeedMouseMove(position);
    if (down == state->held) {
        return;
    }
    state->held = down;
    (down ? state->down : state->up) = true;
    if (button != 0) {
        return;
    }
    MouseTouch& mouse = SharedInputState().mouseTouch;
    if (down) {
        mouse.active = true;
        mouse.pendingEnd.reset();
        mouse.touch = Touch{0, position, Vector2::Zero(), TouchPhase::Began};
    } else if (mouse.active) {
        if (mouse.touch.phase == TouchPhase::Began) {
            mouse.pendingEnd = TouchPhase::Ended;
        } else {
            mouse.touch.phase = TouchPhase::Ended;
        }
    }
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    SharedInputState().fed = true;
    auto& touches = SharedInputState().touches;
    auto found = std::find_if(touches.begin(), touches.end(),
                              [&](const TrackedTouch& tracked) { return tracked.touch.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        // A finger id the platform reuses before we saw its end starts over.
        if (found != touches.end()) {
            touches.erase(found);
        }
        touches.push_back({Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began}, std::nullopt});
        return;
    }
    if (found == touches.end()) {
        return;
    }
    Touch& touch = found->touch;
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        if (touch.phase == TouchPhase::Stationary && phase == TouchPhase::Moved) {
            touch.phase = TouchPhase::Moved;
        }
    } else if (touch.phase == TouchPhase::Began) {
        found->pendingEnd = phase;
    } else {
        touch.phase = phase;
    }
}

void Input::FeedKey(Key key, bool down) {
    SharedInputState().fed = true;
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kKeyCount) {
        return;
    }
    SharedInputState().keys[static_cast<std::size_t>(index)].Feed(down);
}

void Input::FeedText(const std::string& utf8) {
    SharedInputState().fed = true;
    SharedInputState().typedText += utf8;
}

bool Input::HadActivity() { return SharedInputState().fed; }

void Input::Reset() { SharedInputState() = InputState{}; }

}  // namespace engine
