/*
 * Resolves anchored rectangles into canvas units and window pixels. CanvasRect climbs to the top
 * object, then lays out each level inside the one above it on the way back down, gathering local
 * scales as it goes; PixelRect multiplies the result by the canvas scale. Rectangles are worked
 * out afresh on each call, at the cost of a walk up the parents.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

struct Placement {
    const GameObject* top = nullptr;
    Canvas* canvas = nullptr;
};

// The outermost canvas above `object` (nested canvases are plain containers),
// or the root object when there is none.
Placement FindTop(const GameObject& object) {
    Placement placement;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) {
            // Overwritten at each canvas on the way up, so the outermost one wins.
            placement = {at, canvas};
        }
        if (at->Parent() == nullptr && placement.top == nullptr) {
            placement.top = at;
        }
    }
    return placement;
}

Rect TopRect(const Placement& placement) {
    if (placement.canvas != nullptr) {
        return placement.canvas->CanvasRect();
    }
    // Dividing by the scale turns pixels into units: a 1920-wide screen at scale 2 is 960 units
    // wide.
    const Vector2 size = Canvas::ScreenSize() / Canvas::ScaleFor(Canvas::ScreenSize());
    return {0.0f, 0.0f, size.x, size.y};
}

float TopScale(const Placement& placement) {
    return placement.canvas != nullptr ? placement.canvas->ScaleFactor() : Canvas::ScaleFor(Canvas::ScreenSize());
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    auto* created = object.AddComponent<RectTransform>();
    created->Stretch();
    return *created;
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_.Scaled(pivot_); }

Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + sizeDelta_.Scaled(Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // The opposite corner must be read first, as it depends on both fields changed below. With
    // corners at -40 and 60 and pivot 0.5, a new minimum of 0 gives size 60 and position 30, and
    // the maximum stays at 60.
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - value;
    anchoredPosition_ = value + sizeDelta_.Scaled(pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = value - min;
    anchoredPosition_ = min + sizeDelta_.Scaled(pivot_);
}

// Pivot and scale are kept; with no offsets the laid-out rectangle equals the parent's for any
// pivot.
void RectTransform::Stretch() {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    anchoredPosition_ = Vector2::Zero();
    sizeDelta_ = Vector2::Zero();
}

// With both anchors on one point the span between them is zero, so the size no longer depends on
// the parent's.
void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
    const Vector2 low{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    const Vector2 high{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    // The size delta adds to the anchor span: in a parent 400 wide, anchors 0 and 1 with delta -20
    // give 380. With pivot 0.5 and position 0 the pivot lands at 200 and the left edge at 10.
    const Vector2 size = high - low + sizeDelta_;
    const Vector2 pivotAt = low + (high - low).Scaled(pivot_) + anchoredPosition_;
    return {pivotAt.x - size.x * pivot_.x, pivotAt.y - size.y * pivot_.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    const Placement placement = FindTop(Owner());
    std::vector<const GameObject*> chain;
    // The top object stays out of the chain because TopRect supplies its rectangle; asked about
    // itself, it gets just that.
    for (const GameObject* at = &Owner(); at != placement.top; at = at->Parent()) {
        chain.push_back(at);
    }
    Rect rect = TopRect(placement);
    UiSpace space;
    // Runs from the outermost level down to the owner, since each layout needs its parent's
    // rectangle. An object without a RectTransform passes that rectangle on unchanged.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (const auto* layout = (*it)->GetComponent<RectTransform>()) {
            rect = layout->LayoutIn(rect);
            const Vector2 pivot{rect.x + rect.width * layout->pivot_.x, rect.y + rect.height * layout->pivot_.y};
            // Layout works on unscaled rectangles throughout; the scales, each about its own
            // pivot, collect in space and are applied once at the end.
            space = space.ScaledAbout(pivot, layout->localScale_);
        }
    }
    return space.Apply(rect);
}

Rect RectTransform::PixelRect() const {
    const float scale = TopScale(FindTop(Owner()));
    const Rect r = CanvasRect();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Canvas* RectTransform::GetCanvas() const { return FindTop(Owner()).canvas; }

}  // namespace engine
