#pragma once

#include "engine/core/Component.h"

namespace game {

// A ring behind a button that swells outwards and fades, again and again, to say "press me".
class ButtonOutlineAnimationScript : public engine::Component {
public:
    float animDuration = 1.2f;
    float scaleX = 1.12f;
    float scaleY = 1.3f;
    float delay = 0.0f;

protected:
    void Start() override;
};

}  // namespace game
