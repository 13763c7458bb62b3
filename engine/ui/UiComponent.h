#pragma once

#include "engine/core/Component.h"

namespace engine {

// The parts of a UI node the canvas passes look at. Walking hundreds of
// elements every frame, one cast to this base and a switch on the role is far
// cheaper than trying every concrete type on every component.
enum class UiRole { Layout, Graphic, Group, Mask };

class UiComponent : public Component {
public:
    virtual UiRole Role() const = 0;
};

}  // namespace engine
