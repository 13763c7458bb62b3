/*
 * Keeps a state record per pointer and turns frame input into handler calls. Update marks the
 * touch pointers unseen, runs the touches or the hovering mouse through a raycast, and releases
 * pointers that stayed unseen. A press stores who took it and who may drag; later moves and the
 * release act on those stored objects, even when the pointer has left them. Release also serves
 * cancelled touches, vanished fingers and disabling, so they share one closing sequence. Awake
 * claims the single slot that Current reads.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

ProcessStatic<Ref<EventSystem>> current{};

std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at != nullptr; at = at->Parent()) {
        chain.push_back(at);
    }
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

EventSystem* EventSystem::Current() { return current.Get().Get(); }

EventSystem* EventSystem::Ensure() {
    if (EventSystem* existing = Current()) {
        return existing;
    }
    if (Runtime::Current() == nullptr) {
        return nullptr;
    }
    GameObject* object = GameObject::Create("EventSystem");
    DontDestroyOnLoad(object);
    // The slot behind Current is filled by Awake, not here.
    return object->AddComponent<EventSystem>();
}

bool EventSystem::IsPointerOverUi() {
    if (Input::TouchCount() == 0) {
        return static_cast<bool>(UiRaycaster::Raycast(Input::MousePosition()));
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (UiRaycaster::Raycast(Input::GetTouch(i).position)) {
            return true;
        }
    }
    return false;
}

// Tests the live input position rather than the stored pointers, so the answer does not depend on
// Update having run this frame. An id with no current touch gives false.
bool EventSystem::IsPointerOverUi(int pointerId) {
    if (pointerId == PointerEventData::kHoverPointer) {
        return static_cast<bool>(UiRaycaster::Raycast(Input::MousePosition()));
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == pointerId) {
            return static_cast<bool>(UiRaycaster::Raycast(touch.position));
        }
    }
    return false;
}

void EventSystem::Awake() {
    if (EventSystem* existing = Current(); existing != nullptr && existing != this) {
        Log::Warning("UI: a second event system was removed; one runtime has one");
        // The first system keeps the slot; the newcomer returns without touching it.
        Runtime::Current()->Destroy(this);
        return;
    }
    current = Ref<EventSystem>(this);
}

void EventSystem::OnDisable() {
    // Whatever was pressed or hovered hears the pointer leave, so no button
    // stays stuck in its pressed look while input is off.
    for (auto& [id, pointer] : pointers_) {
        // Cancelled and with no hit, so up, end-drag and exit can be sent but never a click.
        Release(pointer, nullptr, true);
    }
    pointers_.clear();
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.Get();
    if (previous == object) {
        return;
    }
    // Stored before the events go out, so a handler that asks CurrentSelected sees the new object.
    selected_ = Ref<GameObject>(object);
    ui_events::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ui_events::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Update() {
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) {
        BackPressed.Raise();
    }
    // The hovering mouse stays where it was while fingers are down, so a
    // button under it is still highlighted when the press ends.
    for (auto& [id, pointer] : pointers_) {
        pointer.seen = id == PointerEventData::kHoverPointer;
    }
    const int touches = Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        ProcessTouch(Input::GetTouch(i));
    }
    // Hover needs a mouse; without one there is nothing to hit-test.
    if (touches == 0 && Input::MousePresent()) {
        ProcessHover();
    }
    // A finger that vanished without an end (a lost window, a reset) is let go without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            Release(it->second, nullptr, true);
            // Release needs the entry, so erasing comes second; its result keeps the loop's
            // iterator valid.
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessHover() {
    Pointer& pointer = pointers_[PointerEventData::kHoverPointer];
    pointer.seen = true;
    pointer.data.pointerId = PointerEventData::kHoverPointer;
    // Taken before the position is overwritten, as it is the distance from the previous one.
    pointer.data.delta = Input::MousePosition() - pointer.data.position;
    pointer.data.position = Input::MousePosition();
    MoveEnter(pointer, UiRaycaster::Raycast(pointer.data.position).object);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    if (touch.fingerId < 0) {
        return;
    }
    Pointer& pointer = pointers_[touch.fingerId];
    pointer.seen = true;
    pointer.data.pointerId = touch.fingerId;
    pointer.data.position = touch.position;
    pointer.data.delta = touch.deltaPosition;
    GameObject* hit = UiRaycaster::Raycast(touch.position).object;
    switch (touch.phase) {
        case TouchPhase::Began:
            // Enter comes before down, so a control is already hovered when it is pressed.
            MoveEnter(pointer, hit);
            Press(pointer, hit);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            MoveEnter(pointer, hit);
            Move(pointer);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(pointer, hit, touch.phase == TouchPhase::Canceled);
            pointer.seen = false;
            // The next touch with this id starts from a blank record. The local reference is dead
            // from here on.
            pointers_.erase(touch.fingerId);
            break;
    }
}

// Finds the object that takes the press: a down handler first, otherwise a click handler. If the
// hit resolves to different objects for the two, the down handler holds the press, Release finds
// no match and nothing is clicked.
void EventSystem::Press(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.rawPointerPress = hit;
    data.dragging = false;
    pointer.eligibleForClick = true;
    GameObject* press = ui_events::HandlerObject<IPointerDownHandler>(hit);
    if (press != nullptr) {
        ui_events::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        press = ui_events::HandlerObject<IPointerClickHandler>(hit);
    }
    pointer.press = Ref<GameObject>(press);
    // The drag target is looked up apart from the press, so a button can hold the press while the
    // scroll view around it gets the drag.
    pointer.drag = Ref<GameObject>(ui_events::HandlerObject<IDragHandler>(hit));
    // Pressing elsewhere takes the selection away, as tapping outside a text field closes it.
    SetSelected(ui_events::HandlerObject<ISelectHandler>(hit));
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = pointer.drag.Get();
    if (drag == nullptr) {
        return;
    }
    // Measured from where the press began, not frame by frame: (100, 100) to (106, 108) is 10
    // pixels, just enough.
    if (!data.dragging && (data.position - data.pressPosition).Length() >= kDragThreshold) {
        data.dragging = true;
        ui_events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag that belongs to something else (a scroll view under a
        // button) takes the press away: the button will not click.
        if (GameObject* press = pointer.press.Get(); press != drag) {
            ui_events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // An object that is both press and drag target skips this, and can still click after
            // being dragged.
            pointer.eligibleForClick = false;
            pointer.press = Ref<GameObject>();
        }
    }
    // This also runs in the frame the drag starts, so OnBeginDrag and OnDrag can arrive together.
    // A finger at rest sends nothing.
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
        ui_events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(Pointer& pointer, GameObject* hit, bool canceled) {
    PointerEventData& data = pointer.data;
    GameObject* press = pointer.press.Get();
    ui_events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must resolve to the same object that took the press. The exact hit may differ,
    // such as a button's label instead of its background, but sliding off to another control gives
    // no click.
    if (!canceled && pointer.eligibleForClick && press != nullptr &&
        press == ui_events::HandlerObject<IPointerClickHandler>(hit)) {
        ui_events::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        ui_events::Execute<IEndDragHandler>(pointer.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
    }
    pointer.press = Ref<GameObject>();
    pointer.drag = Ref<GameObject>();
    pointer.eligibleForClick = false;
    // Kept last, so exit events follow up, click and end-drag.
    MoveEnter(pointer, nullptr);
}

void EventSystem::MoveEnter(Pointer& pointer, GameObject* hit) {
    GameObject* previous = pointer.enter.Get();
    if (previous == hit) {
        return;
    }
    // Both chains are listed before any handler runs, so a handler that reparents objects does not
    // change who is told.
    const std::vector<GameObject*> left = Chain(previous);
    const std::vector<GameObject*> entered = Chain(hit);
    pointer.enter = Ref<GameObject>(hit);
    for (GameObject* object : left) {
        // Shared ancestors hear nothing: moving from A to B under one parent sends exit to A and
        // enter to B.
        if (!Contains(entered, object)) {
            ui_events::Execute<IPointerExitHandler>(object,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
        }
    }
    for (GameObject* object : entered) {
        if (!Contains(left, object)) {
            ui_events::Execute<IPointerEnterHandler>(object,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
        }
    }
}

}  // namespace engine
