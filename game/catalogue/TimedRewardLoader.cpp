/*
 * Fills the timed reward rules from timed.json: the calendar first, then the daily tasks. The two
 * lists treat a bad entry differently. A bad calendar day is dropped by itself and the rest are
 * kept, while one bad task discards the whole task list, because a task is identified by its
 * position.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr int kMaxCoins = 10'000'000;
// A week is what the calendar shows; a month is the most its panel could hold.
constexpr std::size_t kMaxCalendarDays = 31;

// In TaskReward order, since the index of the match is cast to the reward: "scarL" is 3, which is
// ScarL.
constexpr std::string_view kTaskRewards[] = {"coins", "tripleAmmo", "infiniteTime", "scarL"};

void LoadTasks(engine::DataEntry& file, engine::DataProblems& problems, TimedRewardRules& rules) {
    const engine::JsonValue tasks = file.List("tasks");
    if (!tasks.IsArray()) {
        return;
    }
    if (tasks.Size() != static_cast<std::size_t>(Count<DailyTaskType>)) {
        file.Report("tasks", "expected one entry per daily task (" + std::to_string(Count<DailyTaskType>) +
                                 "), found " + std::to_string(tasks.Size()));
        return;
    }
    std::vector<DailyTaskRule> read;
    for (std::size_t i = 0; i < tasks.Size(); ++i) {
        engine::DataEntry entry(tasks.At(i), "timed.json: task " + std::to_string(i + 1), problems);
        DailyTaskRule rule;
        // The position decides the task; the name in the file is only compared with it, so swapped
        // entries are caught instead of giving a task another one's goal.
        rule.task = static_cast<DailyTaskType>(i);
        if (const std::string name = entry.Text("task"); name != NameOf(rule.task)) {
            entry.Report("task", "expected " + std::string(NameOf(rule.task)) + " here, found \"" + name + "\"");
        }
        rule.name = entry.Text("name");
        rule.goal = entry.Int("goal", 1, kMaxCoins);
        // A negative choice is raised to 0 to keep the cast within the enumeration.
        rule.reward = static_cast<TaskReward>(std::max(0, entry.Choice("reward", kTaskRewards)));
        rule.amount = entry.Int("amount", 0, kMaxCoins);
        if (!entry.Ok()) {
            return;
        }
        read.push_back(rule);
    }
    // Stored only once every entry has passed, so an early return leaves the rules' tasks
    // untouched.
    rules.tasks = std::move(read);
}

}  // namespace

void LoadTimedRewards(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "timed.json", problems);
    const engine::JsonValue days = file.List("calendar");
    if (days.IsArray() && (days.Size() == 0 || days.Size() > kMaxCalendarDays)) {
        file.Report("calendar", "expected 1 to " + std::to_string(kMaxCalendarDays) + " days, found " +
                                    std::to_string(days.Size()));
    }
    // An overlong list is still read up to the limit: 40 days give a report and the first 31 are
    // read.
    for (std::size_t i = 0; i < days.Size() && i < kMaxCalendarDays; ++i) {
        engine::DataEntry entry(days.At(i), "timed.json: calendar day " + std::to_string(i + 1), problems);
        CalendarDay day;
        day.coins = entry.Int("coins", 0, kMaxCoins);
        // Empty text means the day gives no gun. Any other text must match a gun's name exactly,
        // including its case.
        if (const std::string gun = entry.Text("gun"); !gun.empty()) {
            day.gun = Parse<GunNames>(gun);
            if (!day.gun) {
                entry.Report("gun", "no gun is called \"" + gun + "\"");
            }
        }
        day.doubleAmmo = entry.Bool("doubleAmmo");
        day.doubleCoins = entry.Bool("doubleCoins");
        if (entry.Ok()) {
            // Later days close the gap left by a dropped one: without a usable third entry, the
            // file's fourth becomes day 3.
            data.timed.calendar.push_back(day);
        }
    }
    LoadTasks(file, problems, data.timed);
}

}  // namespace game
