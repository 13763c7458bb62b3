#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

// Marks a UI element's on-screen rectangle as a 2D trigger: when it starts
// or stops overlapping another trigger's, the ITriggerHandler2D components
// of both objects hear about it (checked once a frame, after Update).
class RectTrigger2D : public Component {
public:
    // Where the element is on screen, in pixels; empty without a RectTransform.
    Rect PixelRect() const;

    // Tells this object's handlers about a pair that began or ended.
    void NotifyEnter(RectTrigger2D& other);
    void NotifyExit(RectTrigger2D& other);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
