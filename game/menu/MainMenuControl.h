#pragma once

#include "engine/core/ProcessStatics.h"

namespace game {

// The main menu's controller. For now it carries the return flags a level
// scene sets before it goes back, so the menu reopens on the panel the player
// left for; the controller itself joins it with the main menu.
class MainMenuControl {
public:
    static inline engine::ProcessStatic<bool> toLevelSelection{false};
    static inline engine::ProcessStatic<bool> toModeSelection{false};
    static inline engine::ProcessStatic<bool> toGunSelection{false};
    // Together with toModeSelection: open the match-difficulty panel as well.
    static inline engine::ProcessStatic<bool> toMultiPlayerMatches{false};
    // The menu is entered from a level through its home button.
    static inline engine::ProcessStatic<bool> islevelselect{false};
};

}  // namespace game
