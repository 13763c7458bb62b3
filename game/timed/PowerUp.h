#pragma once

#include <chrono>
#include <string>

namespace game {

// One power-up as it is configured: what it is called and worth, how long it stays on once switched on, and the
// stem of its three save keys, which no two power-ups may share.
struct PowerUp {
    std::string powerupName;
    int powerupValue = 0;
    std::string headPrefsKey = "powerUpHeadKey";
    std::chrono::seconds lifeSpan{0};

    std::string LastTimeKey() const { return "lastTime" + headPrefsKey; }
    std::string DebugTimeKey() const { return "debug" + headPrefsKey; }
    std::string StateKey() const { return "state" + headPrefsKey; }
};

}  // namespace game
