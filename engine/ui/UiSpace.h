#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The axis-aligned mapping from an element's layout space to canvas space
// that the local scales of it and its parents build up: p ↦ offset + p·scale.
struct UiSpace {
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 p) const { return offset + p.Scaled(scale); }
    Rect Apply(const Rect& r) const {
        const Vector2 low = Apply(Vector2{r.x, r.y});
        return {low.x, low.y, r.width * scale.x, r.height * scale.y};
    }
    // This space followed by a scale of `s` about `pivot` (in layout space).
    UiSpace ScaledAbout(Vector2 pivot, Vector2 s) const {
        if (s == Vector2::One()) {
            return *this;
        }
        const Vector2 shift{pivot.x * (1.0f - s.x), pivot.y * (1.0f - s.y)};
        return {offset + shift.Scaled(scale), scale.Scaled(s)};
    }
};

}  // namespace engine
