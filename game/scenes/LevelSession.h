#pragma once

namespace engine {
class GameObject;
}

namespace game {

class LevelManager;

// The level half of a map scene: registers the loaded level files and bottle models as templates, builds the
// HUD and creates the level controller, which places the selected level. Call it once the map and the player
// are in place.
LevelManager* BuildLevelSession(engine::GameObject* parent);

}  // namespace game
