#pragma once

#include "engine/core/Component.h"

namespace game {

// Removes its object `lifeTime` seconds after it is switched on; a negative life keeps it. Bullet holes and
// shell casings use it so a long level does not fill up with them.
class SelfDestructAuto : public engine::Component {
public:
    float lifeTime = 5.0f;

protected:
    void OnEnable() override;
};

}  // namespace game
