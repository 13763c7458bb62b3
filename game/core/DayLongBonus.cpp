/*
 * Stores and checks bonuses that run for a day, each as a flag and an end time in the preferences.
 * GrantForADay writes both; IsActive needs both to agree with the current UTC time and changes
 * nothing, so an expired flag stays set.
 */
#include "game/core/DayLongBonus.h"

#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/StoredTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

struct BonusKeys {
    std::string_view flag;
    std::string_view until;
};

BonusKeys KeysOf(DayLongBonus bonus) {
    return bonus == DayLongBonus::DoubleAmmo ? BonusKeys{pk::pk_DoubleAmmoToday, pk::pk_DoubleAmmoUntil}
                                             : BonusKeys{pk::pk_DoubleCoinsToday, pk::pk_DoubleCoinsUntil};
}

}  // namespace

void GrantForADay(engine::PreferenceStore& prefs, DayLongBonus bonus) {
    const BonusKeys keys = KeysOf(bonus);
    // Opened before the writes so that it covers the flag and its end together. Claiming again
    // replaces the end with 24 hours from now and adds nothing to the time left.
    const engine::PreferenceTransaction transaction(prefs);
    prefs.SetInt(keys.flag, 1);
    prefs.SetString(keys.until, engine::FormatRoundTrip(engine::Clock::Current().UtcNow() + kDayLongBonusSpan));
}

bool IsActive(const engine::PreferenceStore& prefs, DayLongBonus bonus) {
    const BonusKeys keys = KeysOf(bonus);
    if (prefs.GetInt(keys.flag) != 1) {
        return false;
    }
    const std::optional<engine::Clock::TimePoint> until = engine::ParseRoundTrip(prefs.GetString(keys.until));
    // Read once, so both comparisons use the same moment.
    const engine::Clock::TimePoint now = engine::Clock::Current().UtcNow();
    // An end further off than a day cannot come from a claim: the clock was set back since, or the save damaged.
    return until && now < *until && *until - now <= kDayLongBonusSpan;
}

}  // namespace game
