#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Content larger than its viewport, dragged horizontally and/or vertically.
// Clamped content never leaves the viewport's edges; elastic content can be
// pulled past them and springs back when let go; with inertia a flick keeps
// it moving and slowing down. The viewport, this object, clips what is
// outside it.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Event<Vector2> onValueChanged;

    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    RectTransform* Viewport() const;
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    void SetMovementType(MovementType movement) { movement_ = movement; }
    void SetInertia(bool inertia) { inertia_ = inertia; }

    // 0 at the left/bottom end of the content, 1 at the right/top end.
    Vector2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    // Moves the content by `delta` canvas units at once, stopping at its ends: what a game controller's step past
    // the last button in view does.
    void ScrollBy(Vector2 delta);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds CurrentBounds() const;
    // How far the content must move (in canvas units) to be back inside the
    // viewport after moving by `delta`.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    float CanvasScale() const;
    // The mouse wheel over the viewport moves the content a notch at a time, never past its ends.
    void ScrollByWheel();

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
};

}  // namespace engine
