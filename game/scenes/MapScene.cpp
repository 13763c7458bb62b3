#include "game/scenes/MapScene.h"

#include "engine/core/GameObject.h"
#include "game/art/MapTheme.h"
#include "game/core/EnumNames.h"
#include "game/level/LevelSession.h"
#include "game/player/PlayerBuilder.h"
#include "game/scenes/RequireStartedGame.h"

namespace game {

void BuildMapScene(GameMap map) {
    engine::GameObject* level = engine::GameObject::Create("Level " + ToString(map));
    level->AddComponent<RequireStartedGame>();
    BuildMapEnvironment(map)->SetParent(level);
    BuildPlayer(level);
    BuildLevelSession(level);
}

}  // namespace game
