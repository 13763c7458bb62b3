#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/EnumNames.h"

namespace game {

// The daily tasks. The value is the task's index in the engine's list; the name is the tail of the task's three
// preference keys, and its trailing number is the task's goal.
enum class DailyTaskType : int32_t {
    BottleNecks5 = 0,
    PlayLevelsShootingRange3 = 1,
    PlayLevelSniper5 = 2,
    SpinWheelOfFortune3 = 3,
    CoinsSpend5000 = 4,
    PlayLevelsMultiPlayer3 = 5,
    BullseyeCenter3 = 6,
};

// A power-up's state; stored by name.
enum class PowerUpState : int32_t {
    PORT_OPEN = 0,
    OFFLINE = 1,
    ONLINE = 2,
};

// Whether the daily task engine is still inside the current 24-hour cycle.
enum class DailyTaskState : int32_t {
    NotInTimeline = 0,
    InTimeline = 1,
};

// Where a daily task stands in its cycle; stored as its number.
enum class DailyTaskLifeCycle : int32_t {
    Online = 0,
    Claimed = 1,
    Preserved = 2,
};

// A day of the daily-reward calendar.
enum class DailyRewardState : int32_t {
    UNCLAIMED_AVAILABLE = 0,
    UNCLAIMED_UNAVAILABLE = 1,
    CLAIMED = 2,
};

template <>
struct EnumTable<DailyTaskType> {
    using E = DailyTaskType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::BottleNecks5, "BottleNecks5"},
        {E::PlayLevelsShootingRange3, "PlayLevelsShootingRange3"},
        {E::PlayLevelSniper5, "PlayLevelSniper5"},
        {E::SpinWheelOfFortune3, "SpinWheelOfFortune3"},
        {E::CoinsSpend5000, "CoinsSpend5000"},
        {E::PlayLevelsMultiPlayer3, "PlayLevelsMultiPlayer3"},
        {E::BullseyeCenter3, "BullseyeCenter3"},
    });
};

template <>
struct EnumTable<PowerUpState> {
    using E = PowerUpState;
    static constexpr auto entries =
        std::to_array<EnumEntry<E>>({{E::PORT_OPEN, "PORT_OPEN"}, {E::OFFLINE, "OFFLINE"}, {E::ONLINE, "ONLINE"}});
};

template <>
struct EnumTable<DailyTaskState> {
    using E = DailyTaskState;
    static constexpr auto entries =
        std::to_array<EnumEntry<E>>({{E::NotInTimeline, "NotInTimeline"}, {E::InTimeline, "InTimeline"}});
};

template <>
struct EnumTable<DailyTaskLifeCycle> {
    using E = DailyTaskLifeCycle;
    static constexpr auto entries =
        std::to_array<EnumEntry<E>>({{E::Online, "Online"}, {E::Claimed, "Claimed"}, {E::Preserved, "Preserved"}});
};

template <>
struct EnumTable<DailyRewardState> {
    using E = DailyRewardState;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::UNCLAIMED_AVAILABLE, "UNCLAIMED_AVAILABLE"},
        {E::UNCLAIMED_UNAVAILABLE, "UNCLAIMED_UNAVAILABLE"},
        {E::CLAIMED, "CLAIMED"},
    });
};

// The progress a daily task needs: the number its name ends in (0 for a value without a name). Read from the
// name so the two can never disagree.
constexpr int DailyTaskGoal(DailyTaskType task) {
    const std::string_view name = NameOf(task);
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') {
        --start;
    }
    int goal = 0;
    for (std::size_t i = start; i < name.size(); ++i) {
        goal = goal * 10 + (name[i] - '0');
    }
    return goal;
}

}  // namespace game
