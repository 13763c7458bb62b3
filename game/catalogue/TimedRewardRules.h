#pragma once

#include <optional>
#include <vector>

#include "game/core/GunNames.h"

namespace game {

// One day of the reward calendar: the coins it pays, a gun it gives, and the bonuses it switches on for a day.
struct CalendarDay {
    int coins = 0;
    std::optional<GunNames> gun;
    bool doubleAmmo = false;
    bool doubleCoins = false;
};

// What the timed rewards pay, as timed.json has it. A day whose entry is bad is reported and left out.
struct TimedRewardRules {
    // Day 1 first; claimed one a day, back to day 1 after the last.
    std::vector<CalendarDay> calendar;
};

}  // namespace game
