#pragma once

#include "engine/core/Component.h"

namespace game {

// Fades its image in while it settles on its anchor; looped, it breathes twice and rests, otherwise it settles and
// then keeps beating gently.
class FadeInAnimation : public engine::Component {
public:
    float animDuration = 0.4f;
    bool isLooped = false;

protected:
    void Start() override;
};

}  // namespace game
