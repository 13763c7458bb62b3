#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LevelManager;

// The match's part of the play screen: a board for each side with its five
// round scores and total, the notice between turns and the banner while the
// rival aims. Hidden outside a match.
void BuildMatchHud(engine::GameObject& gamePlay, engine::GameObject& hud, LevelManager& manager);

}  // namespace game
