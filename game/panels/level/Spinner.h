#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Turns its object steadily about its own axes: a decoration, such as a
// newly unlocked bottle on show.
class Spinner : public engine::Component {
public:
    // Degrees a second along each axis of Direction.
    int speed = 10;
    engine::Vector3 Direction{0.0f, 1.0f, 0.0f};

protected:
    void Update() override;
};

}  // namespace game
