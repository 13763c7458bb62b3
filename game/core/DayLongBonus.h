#pragma once

#include <chrono>

namespace engine {
class PreferenceStore;
}

namespace game {

// The bonuses a player claims for a day — double ammunition, double coins — from the reward calendar or the
// wheel. Each keeps its flag key ("DoubleAmmoToday" = 1) and the moment it ends, in UTC, so it lasts exactly a
// day from the claim whatever else refreshes in between, across restarts, and whatever the local zone does.
enum class DayLongBonus { DoubleAmmo, DoubleCoins };

inline constexpr std::chrono::hours kDayLongBonusSpan{24};

// Switches the bonus on for a day from now.
void GrantForADay(engine::PreferenceStore& prefs, DayLongBonus bonus);
// On when claimed and its day has not run out; a damaged or missing end means it is over.
bool IsActive(const engine::PreferenceStore& prefs, DayLongBonus bonus);

}  // namespace game
