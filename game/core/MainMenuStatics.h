#pragma once

#include "engine/core/ProcessStatics.h"

namespace game {

// The main menu's process-wide fields. The start-up and level scenes read
// and write them while no menu exists (a level leaves the panel to reopen on,
// the start-up marks the guided first run), so they live below every scene;
// the menu's controller and state keeper derive from these two and read the
// same fields under their own names.

// The return flags a level scene sets before it goes back, so the menu
// reopens on the panel the player left for.
struct MainMenuControlStatics {
    static inline engine::ProcessStatic<bool> toLevelSelection{false};
    static inline engine::ProcessStatic<bool> toModeSelection{false};
    static inline engine::ProcessStatic<bool> toGunSelection{false};
    // Together with toModeSelection: open the match-difficulty panel as well.
    static inline engine::ProcessStatic<bool> toMultiPlayerMatches{false};
    // The menu is entered from a level through its home button.
    static inline engine::ProcessStatic<bool> islevelselect{false};
    // How often the menu has started in this run: the first is the start-up, every other one a return from a level.
    static inline engine::ProcessStatic<int> menuStarts{0};
};

struct MainMenuAutonomousStatics {
    // The guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRound{false};
    // The gun-buying round of the guided first run is active.
    static inline engine::ProcessStatic<bool> TutorialRoundBuyGun{false};
    // The gun a finished level suggests buying, -1 for none.
    static inline engine::ProcessStatic<int> GunToUnlock{-1};
    // Open the wheel of fortune by itself on the next menu start.
    static inline engine::ProcessStatic<bool> AutoPopupWOF{false};
    // Spins of the wheel of fortune claimed in this run since the last free one; the free spin is there at 0.
    static inline engine::ProcessStatic<int> FreeSpinOrder{0};
};

}  // namespace game
