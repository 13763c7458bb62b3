#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The small red mark on a menu button that tells the player something waits there to be taken; it follows `ready`
// every frame, so it goes the moment the reward is claimed, wherever that happened.
class RewardBadge : public engine::Component {
public:
    std::function<bool()> ready;
    engine::GameObject* mark = nullptr;

    // Puts a badge on the top-right corner of `button`.
    static RewardBadge* Add(engine::GameObject& button, std::function<bool()> ready);

protected:
    void Update() override;
};

}  // namespace game
