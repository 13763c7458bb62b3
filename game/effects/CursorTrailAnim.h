#pragma once

#include "engine/core/Component.h"

namespace game {

// Slides its element steadily from where it was placed to its anchor point, over and over: a pointer that keeps
// showing the way to press.
class CursorTrailAnim : public engine::Component {
public:
    float animDuration = 1.0f;
    float delay = 0.0f;

protected:
    void Start() override;
};

}  // namespace game
