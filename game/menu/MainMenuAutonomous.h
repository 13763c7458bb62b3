#pragma once

#include "engine/core/ProcessStatics.h"

namespace game {

// The main menu's state keeper. For now it carries what the other scenes
// read and write of it; the menu's own state joins it with the main menu.
class MainMenuAutonomous {
public:
    // The guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRound{false};
    // The gun-buying round of the guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRoundBuyGun{false};
    // The gun a finished level suggests buying, -1 for none.
    static inline engine::ProcessStatic<int> GunToUnlock{-1};
    // Open the wheel of fortune by itself on the next menu start.
    static inline engine::ProcessStatic<bool> AutoPopupWOF{false};
};

}  // namespace game
