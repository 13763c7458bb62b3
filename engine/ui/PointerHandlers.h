#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces a component implements to hear pointer events. The event
// system sends each event to the nearest object, from the one under the
// pointer up through its parents, that has an enabled handler of that kind.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace ui_events {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled() &&
            !component->IsDestroying()) {
            return true;
        }
    }
    return false;
}

// The object that would receive an event of this kind from `from`.
template <class Handler>
GameObject* HandlerObject(GameObject* from) {
    for (GameObject* at = from; at != nullptr; at = at->Parent()) {
        if (HasHandler<Handler>(*at)) {
            return at;
        }
    }
    return nullptr;
}

// Calls `call` on every enabled handler of this kind on `target`.
template <class Handler, class Call>
void Execute(GameObject* target, const Call& call) {
    if (target == nullptr) {
        return;
    }
    for (Handler* handler : target->GetComponents<Handler>()) {
        if (auto* component = dynamic_cast<Component*>(handler);
            component != nullptr && component->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

}  // namespace ui_events
}  // namespace engine
