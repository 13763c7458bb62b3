#pragma once

#include "engine/core/Component.h"

namespace game {

// The two ways out of a finished level until the result panels arrive:
// back to the main menu, or the same level once more.
class LevelExitButtons : public engine::Component {
public:
    void BackToMenu();
    void PlayAgain();
};

}  // namespace game
