#include "game/level/LevelSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/catalogue/GameData.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelManager.h"
#include "game/panels/Hud.h"

namespace game {

LevelManager* BuildLevelSession(engine::GameObject* parent) {
    engine::TemplateLibrary& library = engine::Runtime::Current()->Templates();
    RegisterLevelTemplates(library);
    GameData& data = GameData::Current();
    BuildBottleTemplates(data);
    data.catalogue.ResolveTemplates(library);

    // The controller wakes only once its HUD is wired, since placing the level already writes to it.
    engine::GameObject* session = engine::GameObject::Create("LevelManager", parent);
    session->SetActive(false);
    auto* manager = session->AddComponent<LevelManager>();
    BuildHud(*session, *manager);
    session->SetActive(true);
    return manager;
}

}  // namespace game
