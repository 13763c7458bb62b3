#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// Shows a whole number in the text on its object that rolls towards the
// figure it was last given, in real time, so a counted reward is seen
// counting up even while the game's time is slowed.
class RollingNumber : public engine::Component {
public:
    void SetTarget(float value) { target_ = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* text_ = nullptr;
    float target_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace game
