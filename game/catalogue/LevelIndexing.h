#pragma once

#include "engine/core/Component.h"

namespace game {

// Writes 1, 2, 3 … into every text below its object in hierarchy order when enabled: the level buttons of the
// level-selection panel get their numbers from their position.
class LevelIndexing : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace game
