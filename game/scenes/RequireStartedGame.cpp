/*
 * Loads the start-up scene on waking unless SplashLoad has already set the started flag this run.
 */
#include "game/scenes/RequireStartedGame.h"

#include "engine/core/Runtime.h"
#include "game/core/GameMode.h"
#include "game/core/TopCanvas.h"

namespace game {

void RequireStartedGame::Awake() {
    if (!TopCanvas::hasGameStarted.Get()) {
        engine::LoadScene(GetBuildIndex(GameMap::Splash));
    }
}

}  // namespace game
