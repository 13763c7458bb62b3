/*
 * Gives meaning to the raw integers of the player's save: gun ownership, upgrade levels, flags,
 * coins, counters and paid achievements. The functions keep no state of their own; they read and
 * write the store the caller passes in, under keys from PreferenceKeys. Changes to coins, counters
 * and achievements read the old number, work out the new one and store it under the same key.
 */
#include "game/core/PlayerProgress.h"

#include <algorithm>
#include <limits>

namespace game {

bool IsGunOwned(const engine::PreferenceStore& store, GunNames gun) {
    if (!IsDefined(gun)) {
        return false;
    }
    const int number = static_cast<int>(gun);
    return store.GetInt(PreferenceKeys::GunOwnershipKey(number)) == number;
}

void MarkGunOwned(engine::PreferenceStore& store, GunNames gun) {
    if (!IsDefined(gun)) {
        return;
    }
    const int number = static_cast<int>(gun);
    store.SetInt(PreferenceKeys::GunOwnershipKey(number), number);
}

bool GiveGun(engine::PreferenceStore& store, GunNames gun) {
    // The ownership check comes before the write: afterwards every gift would look already owned,
    // and without it a repeated gift would raise the count again.
    if (!IsDefined(gun) || IsGunOwned(store, gun)) {
        return false;
    }
    MarkGunOwned(store, gun);
    AddToCounter(store, PreferenceKeys::pk_GunBought, 1);
    return true;
}

UpdateLevel ClampUpdateLevel(int stored) {
    return static_cast<UpdateLevel>(std::clamp(stored, FirstValue<UpdateLevel>, LastValue<UpdateLevel>));
}

UpdateLevel GetUpgradeLevel(const engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track) {
    const int absent = static_cast<int>(UpdateLevel::zero);
    return ClampUpdateLevel(store.GetInt(PreferenceKeys::GunUpgradeLevelKey(gun, track), absent));
}

void SetUpgradeLevel(engine::PreferenceStore& store, GunNames gun, PreferenceKeys::UpgradeTrack track,
                     UpdateLevel level) {
    // Writes are clamped as well as reads, so a level cast from 7 is stored as 4.
    const UpdateLevel stored = ClampUpdateLevel(static_cast<int>(level));
    store.SetInt(PreferenceKeys::GunUpgradeLevelKey(gun, track), static_cast<int>(stored));
}

bool IsFlagSet(const engine::PreferenceStore& store, std::string_view key) {
    return store.GetInt(key) == PreferenceKeys::FlagSet;
}

namespace {

// The end of the int range a result past it lies beyond.
int RangeEnd(bool positive) { return positive ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min(); }

}  // namespace

int SaturatingAdd(int a, int b) {
    int sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone picks the
    // end.
    return __builtin_add_overflow(a, b, &sum) ? RangeEnd(b > 0) : sum;
}

int SaturatingMultiply(int a, int b) {
    int product = 0;
    // Overflow rules out a zero factor, so equal signs mean the true product was positive: the
    // lowest int times -1 gives the highest.
    return __builtin_mul_overflow(a, b, &product) ? RangeEnd((a > 0) == (b > 0)) : product;
}

int Coins(const engine::PreferenceStore& store) { return std::max(store.GetInt(PreferenceKeys::pk_GameScore), 0); }

void AddCoins(engine::PreferenceStore& store, int amount) {
    // A charge larger than the wallet is not refused: 30 coins less 50 gives -20, stored as 0.
    store.SetInt(PreferenceKeys::pk_GameScore, std::max(SaturatingAdd(Coins(store), amount), 0));
}

void AddToCounter(engine::PreferenceStore& store, std::string_view key, int amount) {
    store.SetInt(key, SaturatingAdd(store.GetInt(key), amount));
}

namespace {

// Bits 0 to 30 leave the sign bit clear, so marking never turns the stored number negative.
constexpr int kAchievementBits = 31;

}  // namespace

bool IsAchievementPaid(const engine::PreferenceStore& store, int index) {
    if (index < 0 || index >= kAchievementBits) {
        return false;
    }
    const auto paid = static_cast<unsigned>(store.GetInt(PreferenceKeys::pk_AchievementRewardsPaid));
    return (paid >> index & 1U) != 0U;
}

void MarkAchievementPaid(engine::PreferenceStore& store, int index) {
    if (index < 0 || index >= kAchievementBits) {
        return;
    }
    const auto paid = static_cast<unsigned>(store.GetInt(PreferenceKeys::pk_AchievementRewardsPaid));
    // The shift binds before the or: 5 with index 3 becomes 5 | 8 = 13, and marking again changes
    // nothing.
    store.SetInt(PreferenceKeys::pk_AchievementRewardsPaid, static_cast<int>(paid | 1U << index));
}

}  // namespace game
