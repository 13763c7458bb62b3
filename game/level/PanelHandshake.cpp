/*
 * Waits first until the container holds its single panel, then until the subscribing flag clears;
 * a null container never gets past the first wait.
 */
#include "game/level/PanelHandshake.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelManager.h"

namespace game {

bool HoldsOnePanel(const engine::GameObject* container) { return container != nullptr && container->ChildCount() == 1; }

engine::Routine PanelHandshake(engine::GameObject* container) {
    co_await engine::WaitUntil{[container] { return HoldsOnePanel(container); }};
    co_await engine::WaitWhile{[] { return LevelManager::isSubscribingEvents.Get(); }};
}

}  // namespace game
