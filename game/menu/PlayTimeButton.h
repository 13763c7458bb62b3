#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The main panel's play-time button: it shows the time left, then that the reward is ready, and once the reward of
// this run is taken it says so and can no longer be pressed.
class PlayTimeButton : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;

protected:
    void Update() override;
};

}  // namespace game
