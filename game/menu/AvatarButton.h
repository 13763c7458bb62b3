#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerAvatarMP;

// One avatar of the avatar panel: pressing it picks that avatar.
class AvatarButton : public engine::Component {
public:
    PlayerAvatarMP* panel = nullptr;
    int picIndex = 0;

    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
