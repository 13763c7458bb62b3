#pragma once

#include <optional>
#include <vector>

#include <string>

#include "game/core/GunNames.h"
#include "game/core/TimedRewardTypes.h"

namespace game {

// One day of the reward calendar: the coins it pays, a gun it gives, and the bonuses it switches on for a day.
struct CalendarDay {
    int coins = 0;
    std::optional<GunNames> gun;
    bool doubleAmmo = false;
    bool doubleCoins = false;
};

// What claiming a completed daily task gives: coins, triple ammunition or rush levels without their countdown for
// the rest of the cycle, or the Scar-L (coins instead when it is owned already).
enum class TaskReward { Coins, TripleAmmo, InfiniteTime, ScarL };

// One of the seven daily tasks: its goal and what it pays.
struct DailyTaskRule {
    DailyTaskType task = DailyTaskType::BottleNecks5;
    std::string name;
    int goal = 1;
    TaskReward reward = TaskReward::Coins;
    // The coins paid, or for the Scar-L the coins paid instead when it is owned.
    int amount = 0;
};

// What the timed rewards pay, as timed.json has it. A day whose entry is bad is reported and left out.
struct TimedRewardRules {
    // Day 1 first; claimed one a day, back to day 1 after the last.
    std::vector<CalendarDay> calendar;
    // One per DailyTaskType, in value order; empty when the file's list is bad, which leaves the tasks out.
    std::vector<DailyTaskRule> tasks;
};

}  // namespace game
