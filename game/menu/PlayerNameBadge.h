#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The top bar's sign-in button, once the player has signed in to the game service, wears their name instead of
// SIGN IN. The name comes from outside the game, so any markup in it is shown as typed.
// A name from outside the game cut to at most `letters` characters (UTF-8 letters, not bytes), "..." after a cut,
// so that it fits the place it is shown in.
std::string ShortName(const std::string& name, std::size_t letters);

class PlayerNameBadge : public engine::Component {
public:
    engine::Text* label = nullptr;

    void Refresh(bool signedIn);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
