#pragma once

#include "engine/core/Component.h"

namespace game {

// The pieces of a shot fruit: thrown hard away from the player on their first frame, gone after `Wait` seconds.
class FruitExplosion : public engine::Component {
public:
    // How long the pieces last comes from the effects data.
    FruitExplosion();

    float Wait = 0.0f;

protected:
    void Start() override;
};

}  // namespace game
