#include "game/panels/GamepadNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiTreeWalk.h"
#include "game/core/InstanceOf.h"
#include "game/core/RunSingleton.h"
#include "game/level/LevelManager.h"
#include "game/panels/FocusRing.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

// Below this a canvas group has faded a thing out: a panel on its way in or out.
constexpr float kVisibleAlpha = 0.01f;
// A step sideways costs this much more than one along the direction pushed, so the ring keeps to its row.
constexpr float kSidewaysCost = 2.5f;

struct Candidate {
    engine::Selectable* control = nullptr;
    // The part of it on screen, in window pixels.
    engine::Rect shown;
    float alpha = 1.0f;
};

// Every button a finger could press now: visible, interactable and the front-most thing at its middle.
std::vector<Candidate> PressableButtons() {
    std::vector<Candidate> found;
    const engine::Vector2 window = engine::Canvas::ScreenSize();
    for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases()) {
        engine::UiTreeWalk::Walk(*canvas, [&](const engine::UiNode& node) {
            auto* control = node.object->GetComponent<engine::Selectable>();
            if (control == nullptr || !control->IsActiveAndEnabled() || !control->IsInteractable() ||
                dynamic_cast<engine::IPointerClickHandler*>(control) == nullptr || node.alpha <= kVisibleAlpha) {
                return;
            }
            engine::Rect shown = engine::UiTreeWalk::Intersect(node.pixelRect, {0.0f, 0.0f, window.x, window.y});
            if (node.clipped) {
                shown = engine::UiTreeWalk::Intersect(shown, node.clip);
            }
            if (shown.width <= 0.0f || shown.height <= 0.0f) {
                return;
            }
            engine::GameObject* hit = engine::UiRaycaster::Raycast(shown.Center()).object;
            if (engine::ui_events::HandlerObject<engine::IPointerClickHandler>(hit) == node.object) {
                found.push_back({control, shown, node.alpha});
            }
        });
    }
    return found;
}

const Candidate* Find(const std::vector<Candidate>& candidates, const engine::Selectable* control) {
    const auto at = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const Candidate& candidate) { return candidate.control == control; });
    return at != candidates.end() ? &*at : nullptr;
}

const Candidate* Nearest(const std::vector<Candidate>& candidates, engine::Vector2 point) {
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        if (const float distance = (candidate.shown.Center() - point).Length(); distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    }
    return best;
}

// The nearest button lying in `direction` from `from`, or null when there is none that way.
const Candidate* NextInDirection(const std::vector<Candidate>& candidates, const Candidate& from,
                                 engine::Vector2 direction) {
    const Candidate* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        if (&candidate == &from) {
            continue;
        }
        const engine::Vector2 offset = candidate.shown.Center() - from.shown.Center();
        const float along = offset.x * direction.x + offset.y * direction.y;
        const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Within 45 degrees of the direction: the four directions' sectors share the screen out between them,
        // so every button is some direction's neighbour, and none is reached by a push that points away from it.
        if (along <= 1.0f || sideways > along) {
            continue;
        }
        if (const float cost = along + kSidewaysCost * sideways; cost < bestCost) {
            bestCost = cost;
            best = &candidate;
        }
    }
    return best;
}

// Scrolls the list that holds `from` on towards `direction`, a button and a half, so the next one comes into view
// whole; false when `from` is in no list.
bool RevealBeyond(const Candidate& from, engine::Vector2 direction) {
    auto* scroll = from.control->Owner().GetComponentInParent<engine::ScrollRect>();
    if (scroll == nullptr || !scroll->IsActiveAndEnabled()) {
        return false;
    }
    constexpr float kRevealButtons = 1.5f;
    const float scale = engine::Canvas::ScaleFor(engine::Canvas::ScreenSize());
    scroll->ScrollBy({-direction.x * from.shown.width / scale * kRevealButtons,
                      -direction.y * from.shown.height / scale * kRevealButtons});
    return true;
}

// A level being played: the sticks aim, the triggers fire, and the in-play buttons have pad buttons of their own.
bool LevelInPlay() {
    const LevelManager* level = InstanceOf<LevelManager>();
    return LevelControl::TimerStart && level != nullptr && !level->IsPaused && level->GamePlay != nullptr &&
           level->GamePlay->ActiveInHierarchy();
}

}  // namespace

GamepadNavigator& GamepadNavigator::Ensure() {
    if (GamepadNavigator* live = InstanceOf<GamepadNavigator>()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("GamepadNavigator");
    return *object->AddComponent<GamepadNavigator>();
}

engine::Selectable* GamepadNavigator::Focused() const { return inUse_ ? focused_.Get() : nullptr; }

void GamepadNavigator::Awake() {
    if (!TakeRunSingleton(*this, Instance)) {
        return;
    }
    ring_ = engine::GameObject::Create("FocusRing", &Owner())->AddComponent<FocusRing>();
}

void GamepadNavigator::OnDestroy() { ReleaseRunSingleton(*this, Instance); }

std::optional<engine::Vector2> GamepadNavigator::HeldDirection() const {
    using engine::Gamepad;
    using engine::PadButton;
    const engine::Vector2 stick{Gamepad::Axis(engine::PadAxis::LeftX), Gamepad::Axis(engine::PadAxis::LeftY)};
    if (Gamepad::GetButton(PadButton::DpadUp) || stick.y >= kStickPush) {
        return engine::Vector2{0.0f, 1.0f};
    }
    if (Gamepad::GetButton(PadButton::DpadDown) || stick.y <= -kStickPush) {
        return engine::Vector2{0.0f, -1.0f};
    }
    if (Gamepad::GetButton(PadButton::DpadLeft) || stick.x <= -kStickPush) {
        return engine::Vector2{-1.0f, 0.0f};
    }
    if (Gamepad::GetButton(PadButton::DpadRight) || stick.x >= kStickPush) {
        return engine::Vector2{1.0f, 0.0f};
    }
    return std::nullopt;
}

std::optional<engine::Vector2> GamepadNavigator::StepThisFrame() {
    const std::optional<engine::Vector2> held = HeldDirection();
    if (!held) {
        held_.reset();
        return std::nullopt;
    }
    if (!held_ || !(*held_ == *held)) {
        held_ = held;
        repeatIn_ = kRepeatDelay;
        return held;
    }
    // Real time: menus run on over a paused level, whose clock stands still.
    repeatIn_ -= engine::Time::UnscaledDeltaTime();
    if (repeatIn_ > 0.0f) {
        return std::nullopt;
    }
    repeatIn_ += kRepeatInterval;
    return held;
}

void GamepadNavigator::Update() {
    if (ring_ == nullptr) {
        return;
    }
    if (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButtonDown(0)) {
        inUse_ = false;
    }
    const std::optional<engine::Vector2> step = StepThisFrame();
    const bool press = engine::Gamepad::GetButtonDown(engine::PadButton::A);
    if (LevelInPlay()) {
        ring_->Hide();
        return;
    }
    const bool woken = !inUse_ && (step || press);
    inUse_ = inUse_ || step || press;
    if (!inUse_) {
        ring_->Hide();
        return;
    }
    const std::vector<Candidate> candidates = PressableButtons();
    const Candidate* current = Find(candidates, focused_.Get());
    // A step past the last button in view scrolls its list and is taken on the next frame, once the next button
    // shows; if the list carried the focused one out of view, the one now where it was is the next.
    const std::optional<engine::Vector2> wanted = step ? step : scrolledFor_;
    scrolledFor_.reset();
    const bool jumped = current == nullptr;
    if (jumped) {
        // The button it was on went (a panel opened or closed): the nearest one to where it was takes over.
        const engine::Vector2 from = focused_ ? lastCentre_ : engine::Canvas::ScreenSize() * 0.5f;
        current = Nearest(candidates, from);
    } else if (wanted && !woken) {
        if (const Candidate* next = NextInDirection(candidates, *current, *wanted)) {
            current = next;
        } else if (step && RevealBeyond(*current, *step)) {
            scrolledFor_ = step;
        }
    }
    if (current == nullptr) {
        focused_ = engine::Ref<engine::Selectable>();
        ring_->Hide();
        return;
    }
    focused_ = engine::Ref<engine::Selectable>(current->control);
    lastCentre_ = current->shown.Center();
    ring_->Show(current->shown, current->alpha);
    // The first touch of the pad only shows where the ring is, and so does a jump to a panel that just came up, so a
    // press never lands on a button the player has not seen the ring on.
    if (press && !woken && !jumped) {
        ring_->Pulse();
        engine::PointerEventData data;
        data.position = data.pressPosition = lastCentre_;
        data.rawPointerPress = &current->control->Owner();
        engine::ui_events::Execute<engine::IPointerClickHandler>(
            &current->control->Owner(), [&](engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

}  // namespace game
