#include "game/panels/LevelExitButtons.h"

#include "engine/core/Runtime.h"
#include "game/core/GameMode.h"

namespace game {

void LevelExitButtons::BackToMenu() { engine::LoadScene(GetBuildIndex(GameMap::MainMenu)); }

void LevelExitButtons::PlayAgain() {
    // The selection is still in the session root, so reloading the scene
    // sets the same level up afresh.
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        runtime->Scenes().LoadScene(runtime->Scenes().ActiveSceneIndex());
    }
}

}  // namespace game
