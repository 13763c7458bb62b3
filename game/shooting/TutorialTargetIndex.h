#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an object the first-level tutorial points the player at, in the order of `number`.
class TutorialTargetIndex : public engine::Component {
public:
    int number = 0;
};

}  // namespace game
