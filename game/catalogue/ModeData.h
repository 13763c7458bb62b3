#pragma once

#include <string>

namespace game {

// How a mode that can be bought is offered on the mode-buying panel.
struct ModeData {
    std::string modeName;             // the panel heading
    std::string modeBuyAlternateMsg;  // the text on the buy panel
    int modeBuyPrice = 0;             // coins
};

}  // namespace game
