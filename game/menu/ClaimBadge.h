#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The red mark on a menu button while something behind it can be claimed; it asks again every half second, so a
// task finished or a day come round shows without reopening the menu.
class ClaimBadge : public engine::Component {
public:
    using Check = bool (*)();

    // Puts the mark at the top-right corner of `button`, of a button `width` wide and `height` tall.
    static ClaimBadge* Add(engine::GameObject& button, float width, float height, Check canClaim);

protected:
    void Update() override;

private:
    Check canClaim_ = nullptr;
    engine::GameObject* mark_ = nullptr;
    float wait_ = 0.0f;
};

}  // namespace game
