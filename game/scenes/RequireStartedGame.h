#pragma once

#include "engine/core/Component.h"

namespace game {

// Sends the player to the start-up scene when a scene is opened without the
// game having been started there, so every session passes the start-up.
class RequireStartedGame : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
