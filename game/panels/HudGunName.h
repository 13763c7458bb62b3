#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The name of the gun in the player's hand, small on the HUD, kept up with every weapon change.
class HudGunName : public engine::Component {
public:
    engine::Text* label = nullptr;

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace game
