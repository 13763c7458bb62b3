#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The top bar's sign-in button, once the player has signed in to the game service, wears their name instead of
// SIGN IN. The name comes from outside the game, so any markup in it is shown as typed.
class PlayerNameBadge : public engine::Component {
public:
    engine::Text* label = nullptr;

    void Refresh(bool signedIn);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
