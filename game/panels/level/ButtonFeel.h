#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

// How a panel button answers the finger: it shrinks a little while held and
// fades while it cannot be used, in real time, since a finished level may
// leave the game's time slowed.
class ButtonFeel : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kUnusableAlpha = 0.4f;

    // The button's own group, faded while the button is not interactable.
    engine::CanvasGroup* group = nullptr;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ScaleTo(float scale, float seconds);

    engine::Button* button_ = nullptr;
};

}  // namespace game
