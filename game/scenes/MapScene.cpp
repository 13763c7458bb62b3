#include "game/scenes/MapScene.h"

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/scenes/RequireStartedGame.h"

namespace game {

void BuildMapScene(GameMap map) {
    engine::GameObject* level = engine::GameObject::Create("Level " + ToString(map));
    level->AddComponent<RequireStartedGame>();
}

}  // namespace game
