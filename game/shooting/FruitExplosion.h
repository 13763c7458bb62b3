#pragma once

#include "engine/core/Component.h"

namespace game {

// The pieces of a shot fruit: thrown hard away from the player on their first frame, gone after `Wait` seconds.
class FruitExplosion : public engine::Component {
public:
    static constexpr float kPush = 600.0f;
    float Wait = 2.0f;

protected:
    void Start() override;
};

}  // namespace game
