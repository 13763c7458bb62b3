#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

// Clips the children of its object to the object's rectangle, for drawing
// and for hit-testing: a scroll view's viewport carries one.
class RectMask : public UiComponent {
public:
    UiRole Role() const override { return UiRole::Mask; }
};

}  // namespace engine
