#pragma once

#include "engine/core/ProcessStatics.h"

namespace game {

// The main menu's state keeper. For now it carries the two tutorial flags that
// the start-up scene and the session root already read; the menu's own state
// joins it with the main menu.
class MainMenuAutonomous {
public:
    // The guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRound{false};
    // The gun-buying round of the guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRoundBuyGun{false};
};

}  // namespace game
