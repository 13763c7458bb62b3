#include <algorithm>
#include <optional>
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
        rule.task = static_cast<DailyTaskType>(i);
        if (const std::string name = entry.Text("task"); name != NameOf(rule.task)) {
            entry.Report("task", "expected " + std::string(NameOf(rule.task)) + " here, found \"" + name + "\"");
        }
        rule.name = entry.Text("name");
        rule.goal = entry.Int("goal", 1, kMaxCoins);
        rule.reward = static_cast<TaskReward>(std::max(0, entry.Choice("reward", kTaskRewards)));
        rule.amount = entry.Int("amount", 0, kMaxCoins);
        if (!entry.Ok()) {
            return;
        }
        read.push_back(rule);
    }
    rules.tasks = std::move(read);
}

constexpr std::size_t kMinSectors = 2;
constexpr std::size_t kMaxSectors = 12;
// Below one degree a frame the wheel has stopped; far above it the prizes blur into one another for good.
constexpr float kMinStartSpeed = 1.0f;
constexpr float kMaxStartSpeed = 90.0f;
constexpr double kMaxPlayTimeSeconds = 24.0 * 3600.0;

// Each section is an entry of its own, so a fault elsewhere in the file does not take the wheel or the play time
// with it.
void LoadWheel(const engine::JsonValue& root, engine::DataProblems& problems, TimedRewardRules& rules) {
    engine::DataEntry wheel(root.Field("wheel"), "timed.json: wheel", problems);
    const engine::JsonValue sectors = wheel.List("sectors");
    const engine::JsonValue speeds = wheel.List("startSpeeds");
    if (sectors.IsArray() && (sectors.Size() < kMinSectors || sectors.Size() > kMaxSectors)) {
        wheel.Report("sectors", "expected " + std::to_string(kMinSectors) + " to " + std::to_string(kMaxSectors) +
                                    " sectors, found " + std::to_string(sectors.Size()));
    }
    if (speeds.IsArray() && speeds.Size() == 0) {
        wheel.Report("startSpeeds", "expected at least one speed");
    }
    WheelRules read;
    for (std::size_t i = 0; i < sectors.Size(); ++i) {
        const std::optional<std::string> name = sectors.At(i).AsString();
        const std::optional<FreeSpinRewardType> prize = name ? Parse<FreeSpinRewardType>(*name) : std::nullopt;
        if (!prize) {
            wheel.Report("sectors", "sector " + std::to_string(i + 1) + " names no prize");
            continue;
        }
        read.sectors.push_back(*prize);
    }
    for (std::size_t i = 0; i < speeds.Size(); ++i) {
        const std::optional<double> speed = speeds.At(i).AsNumber();
        if (!speed || *speed < kMinStartSpeed || *speed > kMaxStartSpeed) {
            wheel.Report("startSpeeds", "speed " + std::to_string(i + 1) + " is not a number from 1 to 90");
            continue;
        }
        read.startSpeeds.push_back(static_cast<float>(*speed));
    }
    read.ownedScarLCoins = wheel.Int("ownedScarLCoins", 0, kMaxCoins);
    if (wheel.Ok()) {
        rules.wheel = std::move(read);
    }
}

void LoadPlayTime(const engine::JsonValue& root, engine::DataProblems& problems, TimedRewardRules& rules) {
    engine::DataEntry playTime(root.Field("playTime"), "timed.json: playTime", problems);
    PlayTimeRules read;
    read.seconds = playTime.Float("seconds", 1.0f, static_cast<float>(kMaxPlayTimeSeconds));
    read.coins = playTime.Int("coins", 0, kMaxCoins);
    if (playTime.Ok()) {
        rules.playTime = read;
    }
}

}  // namespace

void LoadTimedRewards(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "timed.json", problems);
    const engine::JsonValue days = file.List("calendar");
    if (days.IsArray() && (days.Size() == 0 || days.Size() > kMaxCalendarDays)) {
        file.Report("calendar", "expected 1 to " + std::to_string(kMaxCalendarDays) + " days, found " +
                                    std::to_string(days.Size()));
    }
    for (std::size_t i = 0; i < days.Size() && i < kMaxCalendarDays; ++i) {
        engine::DataEntry entry(days.At(i), "timed.json: calendar day " + std::to_string(i + 1), problems);
        CalendarDay day;
        day.coins = entry.Int("coins", 0, kMaxCoins);
        if (const std::string gun = entry.Text("gun"); !gun.empty()) {
            day.gun = Parse<GunNames>(gun);
            if (!day.gun) {
                entry.Report("gun", "no gun is called \"" + gun + "\"");
            }
        }
        day.doubleAmmo = entry.Bool("doubleAmmo");
        day.doubleCoins = entry.Bool("doubleCoins");
        if (entry.Ok()) {
            data.timed.calendar.push_back(day);
        }
    }
    LoadTasks(file, problems, data.timed);
    LoadWheel(root, problems, data.timed);
    LoadPlayTime(root, problems, data.timed);
}

}  // namespace game
