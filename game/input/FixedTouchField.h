#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace game {

// The look-around drag area: the whole screen outside the controls. A press that starts off the UI takes
// its finger; each frame TouchDist is how far that finger moved, and other fingers (the one on the fire
// button) never move the view.
class FixedTouchField : public engine::Component {
public:
    engine::Vector2 TouchDist;
    engine::Vector2 PointerOld;
    int PointerId = -1;
    bool Pressed = false;

    // Lets go of the finger; the view stays until a new press starts a new drag.
    void Release();

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
