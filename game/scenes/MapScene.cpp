/*
 * Builds a map scene under a single level object. Scenery and player come before the level
 * session, which places the selected level as it wakes.
 */
#include "game/scenes/MapScene.h"

#include "engine/core/GameObject.h"
#include "game/art/MapTheme.h"
#include "game/core/EnumNames.h"
#include "game/level/LevelManager.h"
#include "game/panels/ControlsPanel.h"
#include "game/scenes/LevelSession.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/scenes/RequireStartedGame.h"

namespace game {

void BuildMapScene(GameMap map) {
    engine::GameObject* level = engine::GameObject::Create("Level " + ToString(map));
    // Requesting the start-up scene does not end this function; the rest is still built.
    level->AddComponent<RequireStartedGame>();
    engine::GameObject* scenery = BuildMapEnvironment(map);
    scenery->SetParent(level);
    BuildPlayer(level);
    LevelManager* manager = BuildLevelSession(level);
    // The scenery hides with the level behind the pause and result panels.
    manager->mapObject = scenery;
    // BuildPlayer made this panel before any level manager existed, so the two are joined here.
    if (const auto* controls = level->GetComponentInChildren<ControlsPanel>()) {
        controls->ConnectLevel(*manager);
    }
}

}  // namespace game
