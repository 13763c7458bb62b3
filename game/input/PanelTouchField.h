#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A drag area on a panel: a press on it takes that finger (or the mouse), and each frame TouchDist is how far
// the pointer moved since the last one, until it lets go.
class PanelTouchField : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vector2 TouchDist;
    engine::Vector2 PointerOld;
    int PointerId = 0;
    bool Pressed = false;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
