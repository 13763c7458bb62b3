#pragma once

#include <string>

#include "engine/services/LocalGameService.h"

namespace game {

// The game-service part of services.json: how the desktop's local service signs in, the leaderboard that gets the
// total score and the achievement identifiers (the service's list, in the order of the achievement rewards).
struct GameServiceSettings {
    engine::LocalGameServiceSettings service;
    std::string leaderboard;
};

}  // namespace game
