#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Turns its object steadily, `roate` degrees a second about each axis: gears, fans, spinning props.
class GearRotate : public engine::Component {
public:
    engine::Vector3 roate{0.0f, 0.0f, 45.0f};

protected:
    void Update() override;
};

}  // namespace game
