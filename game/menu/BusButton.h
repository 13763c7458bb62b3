#pragma once

#include "engine/core/Component.h"

namespace game {

class MainMenuControlCaller;

// A button that hands one number to the menu bus when pressed: the mode of a
// mode button, the level of a level button, the tab of a store tab.
class BusButton : public engine::Component {
public:
    using Action = void (MainMenuControlCaller::*)(int);

    MainMenuControlCaller* caller = nullptr;
    Action action = nullptr;
    int value = 0;

    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
