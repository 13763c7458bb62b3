#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LevelManager;

// The level's head-up display on its own canvas, laid out for 1920×1080: score bar with the one-star marker and
// the three stars, bullets, timer, targets left, the shot bubble, the wave and alarm notices, the instruction
// panel whose Play button starts the level, and the notice that shows how it ended. Every part is handed to
// `manager`, which fills them in as the level runs.
void BuildHud(engine::GameObject& parent, LevelManager& manager);

}  // namespace game
