#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// Holds a control's pressed state between pointer down and up, so a fire button keeps firing while held.
class ButtonState : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool buttonPressed = false;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void OnDisable() override;
};

}  // namespace game
