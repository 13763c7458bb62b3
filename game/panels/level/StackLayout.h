#pragma once

#include "engine/core/Component.h"

namespace game {

// Lines up the active children of its object, centred, one after another
// down (or across) with a gap between them, so a panel that hides a row or
// a button closes the gap instead of leaving a hole.
class StackLayout : public engine::Component {
public:
    bool vertical = true;
    float spacing = 12.0f;

protected:
    void LateUpdate() override;
};

}  // namespace game
