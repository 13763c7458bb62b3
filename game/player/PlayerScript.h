#pragma once

#include "engine/core/Component.h"

namespace game {

class FixedTouchField;
class LookControl;

// Feeds the look-around drag into the look control every frame.
class PlayerScript : public engine::Component {
public:
    FixedTouchField* TouchField = nullptr;
    LookControl* Look = nullptr;

protected:
    void Update() override;
};

}  // namespace game
