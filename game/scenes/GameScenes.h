#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers the six scenes of the build under their build indexes: the
// start-up scene, the main menu and the four maps.
void RegisterGameScenes(engine::SceneManager& scenes);

// Everything the game needs before its first scene: the icon sheet and the
// scenes. The app calls it once; tests call it for each fresh runtime.
void SetUpGame(engine::SceneManager& scenes);

}  // namespace game
