#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas;
class GameObject;

// Places a UI element inside its parent's rectangle: the anchors pick a
// point or a stretch of the parent (fractions 0..1), the anchored position
// moves the pivot from the anchor reference point, and the size delta is
// what the element adds to the anchored stretch. Units are canvas units
// (the 1920×1080 reference), origin lower-left, y up. An object on a canvas
// without a RectTransform fills its parent.
class RectTransform : public UiComponent {
public:
    UiRole Role() const override { return UiRole::Layout; }

    // The object's RectTransform, added (filling the parent, as the object
    // was laid out without one) when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 LocalScale() const { return localScale_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 value) { pivot_ = value; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    void SetLocalScale(Vector2 value) { localScale_ = value; }

    // Distances of the lower-left and upper-right corners from their anchors;
    // setting one keeps the other corner where it is.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Anchors over the whole parent with no offsets.
    void Stretch();
    // Anchored at one point of the parent with the given size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The rectangle inside a parent rectangle, before this element's scale.
    Rect LayoutIn(const Rect& parent) const;

    // Where the element is now, computed from the canvas down through its
    // parents; scales of the element and its parents included.
    Rect CanvasRect() const;
    Rect PixelRect() const;
    // The canvas this element is drawn on, or null.
    Canvas* GetCanvas() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
