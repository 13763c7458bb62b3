#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Panels and controllers hold many optional links to scene objects; a link the scene left out is
// simply not shown or hidden.
inline void SetActiveIfPresent(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace game
