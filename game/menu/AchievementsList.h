#pragma once

#include <vector>

#include "engine/services/GameService.h"

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControlCaller;

// The achievements screen of the game service, in the menu's look: a card of ten rows, each with its name, what
// earns it, whether it is unlocked and the coins it adds to the level that earns it.
namespace achievementslist {

// Builds the card under `parent`, hidden; its BACK calls the bus's BackGooglePlay, which closes the list first.
engine::GameObject* Build(engine::GameObject& parent, MainMenuControlCaller* caller);
// Fills the rows from the service's states, in the order of the game's achievements.
void Fill(engine::GameObject& card, const std::vector<engine::AchievementState>& states);

}  // namespace achievementslist
}  // namespace game
