#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Clicks when a pointer goes down and comes up on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks it as the player would, if the player could: active and interactable.
    bool Press();
};

}  // namespace engine
