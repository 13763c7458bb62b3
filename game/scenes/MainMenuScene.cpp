#include "game/scenes/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "game/core/UiKit.h"
#include "game/menu/MainMenuBuilder.h"
#include "game/scenes/StartBackdrop.h"

namespace game {

void BuildMainMenuScene() {
    // The shooting stand of the start-up screen stays behind the menu, so the game's world is always in view.
    BuildStartBackdrop();
    engine::GameObject* menu = engine::GameObject::Create("MainMenu");
    ui::AddCanvas(*menu, 0);
    BuildMainMenu(*menu);
}

}  // namespace game
