#pragma once

#include <string>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"

namespace game {

class MainMenuControl;

// The game from its start-up up to a menu that has run its start-up handler, with the shipped data.
class MenuHarness {
public:
    MenuHarness();

    // Boots from the start-up scene; false if the menu never finished its start-up.
    bool Start();
    // Loads the menu scene again, as a level's home button does.
    bool Reopen();
    MainMenuControl& Control();
    bool Shown(const std::string& name) const;
    // Presses the named button under the named panel once it can be pressed.
    bool Press(const std::string& panel, const std::string& button);
    void PressBackKey();

    testsupport::SceneHarness harness;

private:
    bool WaitForMenu();
};

}  // namespace game
