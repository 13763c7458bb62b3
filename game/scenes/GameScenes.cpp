/*
 * Hands the scene manager a builder for each scene, keyed by build index and name, after the icon
 * sheet has been registered.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/art/IconPainter.h"
#include "game/core/EnumNames.h"
#include "game/core/GameMode.h"
#include "game/panels/GamepadNavigator.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/SplashScene.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Every scene can be reached with a game controller, whichever one the game starts in.
    auto add = [&](GameMap map, engine::SceneManager::Builder build) {
        // The builder moves into the stored closure because `add` has returned by the time a scene
        // is loaded.
        scenes.Register(GetBuildIndex(map), ToString(map), [build = std::move(build)] {
            GamepadNavigator::Ensure();
            build();
        });
    };
    add(GameMap::Splash, BuildSplashScene);
    add(GameMap::MainMenu, BuildMainMenuScene);
    for (GameMap map : {GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB}) {
        // Captured by value: the loop variable is gone when the builder runs.
        add(map, [map] { BuildMapScene(map); });
    }
}

void SetUpGame(engine::SceneManager& scenes) {
    IconPainter::RegisterIconSheet();
    RegisterGameScenes(scenes);
}

}  // namespace game
