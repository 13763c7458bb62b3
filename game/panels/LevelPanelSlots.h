#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LevelManager;

// The empty containers of the level's panels. Each places its panel template
// the first time it is shown, so the level builds a panel only when the
// player reaches it.
void BuildLevelPanelSlots(engine::GameObject& hud, LevelManager& manager);

}  // namespace game
