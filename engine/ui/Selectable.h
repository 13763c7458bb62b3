#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Tints of a control's target graphic per state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The base of controls the player works: it follows the pointer over and
// on it, and tints its target graphic (the graphic on its own object unless
// told otherwise) for normal, highlighted, pressed and disabled. A control
// is usable only while it is interactable and every canvas group above it is.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return colors_; }
    SelectionState CurrentState() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

protected:
    void Awake() override;
    // Groups above can change at any time; the tint follows once a frame.
    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;
    void ApplyTint();

private:
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> target_;
    int pointersInside_ = 0;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
