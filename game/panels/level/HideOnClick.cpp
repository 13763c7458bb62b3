/*
 * Deactivates the target or its parent; with no target, or no parent to hide, nothing happens.
 */
#include "game/panels/level/HideOnClick.h"

#include "engine/core/GameObject.h"

namespace game {

void HideOnClick::Hide() {
    engine::GameObject* hidden = hideContainer && target != nullptr ? target->Parent() : target;
    if (hidden != nullptr) {
        hidden->SetActive(false);
    }
}

}  // namespace game
