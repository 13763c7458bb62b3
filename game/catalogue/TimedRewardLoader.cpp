#include <string>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr int kMaxCoins = 10'000'000;
// A week is what the calendar shows; a month is the most its panel could hold.
constexpr std::size_t kMaxCalendarDays = 31;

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
}

}  // namespace game
