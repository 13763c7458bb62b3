#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers the six scenes of the build under their build indexes: the
// start-up scene, the main menu and the four maps.
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
