/*
 * Checks how guns, upgrade levels, flags and coins are read from and written to a preference
 * store. A gun is owned when the key named after its number holds that same number, and each gun
 * has a separate level for each upgrade track. Most cases plant a raw value, sometimes one the
 * game would not write, and then read it through the progress functions. Levels must come back
 * within the table, coins must not be negative, and sums must stop at the ends of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/PlayerProgress.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using Track = pk::UpgradeTrack;

// UpgradeTrack values are listed by hand, so a new track has to be added here to be covered.
constexpr Track AllTracks[] = {Track::Damage, Track::Range, Track::Magazine};

TEST(GunOwnershipTest, AFreshSaveOwnsOnlyThePistol) {
    engine::MemoryPreferenceStore store;
    // The Pistol is number 0 and counts as owned with nothing stored, while each other gun needs
    // its key written.
    for (int n = 0; n < Count<GunNames>; ++n) {
        EXPECT_EQ(IsGunOwned(store, static_cast<GunNames>(n)), n == 0) << n;
    }
}

TEST(GunOwnershipTest, AGunIsOwnedOnlyWhenItsKeyHoldsItsOwnNumber) {
    engine::MemoryPreferenceStore store;
    // Key 6 belongs to the Shotgun and 8 is the HMG's number. The mismatch gives the player
    // neither gun.
    store.SetInt("6", 8);
    EXPECT_FALSE(IsGunOwned(store, GunNames::Shotgun));
    EXPECT_FALSE(IsGunOwned(store, GunNames::HMG));

    store.SetInt("0", 3);  // a damaged save can take the Pistol away too
    EXPECT_FALSE(IsGunOwned(store, GunNames::Pistol));

    MarkGunOwned(store, GunNames::Shotgun);
    EXPECT_EQ(store.GetInt("6"), 6);
    EXPECT_TRUE(IsGunOwned(store, GunNames::Shotgun));
}

TEST(GunOwnershipTest, NumbersOutsideTheGunListAreNeverOwnedNorWritten) {
    engine::MemoryPreferenceStore store;
    // These entries satisfy the rule that a key holds its own number, so only a check against the
    // gun list can turn them down.
    store.SetInt("10", 10);
    store.SetInt("-1", -1);
    EXPECT_FALSE(IsGunOwned(store, static_cast<GunNames>(10)));
    EXPECT_FALSE(IsGunOwned(store, static_cast<GunNames>(-1)));

    MarkGunOwned(store, static_cast<GunNames>(11));
    EXPECT_FALSE(store.HasKey("11"));
}

// A reward gun is owned once and counted once among the guns obtained, however often it is given.
TEST(GunOwnershipTest, AGivenGunIsOwnedAndCountedOnce) {
    engine::MemoryPreferenceStore store;
    // GiveGun returns true only when the gun is new to the player, and only then does the bought
    // counter move. The repeat, the Pistol and the unknown number 12 all leave it at 1.
    EXPECT_TRUE(GiveGun(store, GunNames::Revolver));
    EXPECT_EQ(store.GetInt("1"), 1);
    EXPECT_EQ(store.GetInt(pk::pk_GunBought), 1);
    EXPECT_FALSE(GiveGun(store, GunNames::Revolver));
    EXPECT_FALSE(GiveGun(store, GunNames::Pistol)) << "everybody owns the Pistol";
    EXPECT_FALSE(GiveGun(store, static_cast<GunNames>(12)));
    EXPECT_EQ(store.GetInt(pk::pk_GunBought), 1);
    EXPECT_FALSE(store.HasKey("12"));
}

TEST(UpgradeLevelTest, AbsentTracksAreAtLevelZero) {
    engine::MemoryPreferenceStore store;
    for (const Track track : AllTracks) {
        EXPECT_EQ(GetUpgradeLevel(store, GunNames::Sniper, track), UpdateLevel::zero);
    }
}

TEST(UpgradeLevelTest, EachTrackOfEachGunHasItsOwnLevel) {
    engine::MemoryPreferenceStore store;
    SetUpgradeLevel(store, GunNames::Carbine, Track::Range, UpdateLevel::three);
    EXPECT_EQ(store.GetInt("GunNo_3_RangeLevel"), 3);
    EXPECT_EQ(GetUpgradeLevel(store, GunNames::Carbine, Track::Range), UpdateLevel::three);
    EXPECT_EQ(GetUpgradeLevel(store, GunNames::Carbine, Track::Damage), UpdateLevel::zero);
    // The same track on another gun must be untouched too, since the gun number is part of the
    // key.
    EXPECT_EQ(GetUpgradeLevel(store, GunNames::Blaster, Track::Range), UpdateLevel::zero);
}

TEST(UpgradeLevelTest, StoredLevelsOutsideTheTracksAreClamped) {
    struct Case {
        int stored;
        UpdateLevel read;
    };
    // Negative levels read as zero and anything above 4 reads as four, so a caller can use the
    // result as an index into a five-entry table.
    const Case cases[] = {{-7, UpdateLevel::zero}, {-1, UpdateLevel::zero},        {4, UpdateLevel::four},
                          {5, UpdateLevel::four},  {INT32_MAX, UpdateLevel::four}, {INT32_MIN, UpdateLevel::zero}};
    engine::MemoryPreferenceStore store;
    for (const Case& c : cases) {
        store.SetInt("GunNo_8_MagazineLevel", c.stored);
        EXPECT_EQ(GetUpgradeLevel(store, GunNames::HMG, Track::Magazine), c.read) << c.stored;
    }

    // Writing clamps as well: level 9 is stored as 4, not merely read back as 4.
    SetUpgradeLevel(store, GunNames::HMG, Track::Damage, static_cast<UpdateLevel>(9));
    EXPECT_EQ(store.GetInt("GunNo_8_DamageLevel"), 4);
}

TEST(FlagTest, OnlyOneCountsAsSet) {
    engine::MemoryPreferenceStore store;
    EXPECT_FALSE(IsFlagSet(store, pk::pk_AllGuns));
    // A flag is compared with 1, so 2 and -1 do not count as set although they are nonzero.
    for (const int value : {2, -1, 0}) {
        store.SetInt(pk::pk_AllGuns, value);
        EXPECT_FALSE(IsFlagSet(store, pk::pk_AllGuns)) << value;
    }
    store.SetInt(pk::pk_AllGuns, 1);
    EXPECT_TRUE(IsFlagSet(store, pk::pk_AllGuns));
}

TEST(WalletTest, CoinsSaturateAndNeverFallBelowNone) {
    struct Case {
        int stored;
        int amount;
        int shown;  // before the amount is added
        int after;
    };
    // Stored coins are raised to 0 before the amount is added: -5 plus 100 gives 100, not 95. The
    // result is then held between 0 and INT_MAX, so 300 minus 500 ends at 0.
    for (const Case& c : {Case{100, 760, 100, 860}, Case{INT_MAX, 760, INT_MAX, INT_MAX},
                          Case{INT_MAX - 10, 760, INT_MAX - 10, INT_MAX}, Case{-5, 0, 0, 0}, Case{-5, 100, 0, 100},
                          Case{INT_MIN, -1, 0, 0}, Case{300, -500, 300, 0}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.amount));
        engine::MemoryPreferenceStore store;
        store.SetInt(pk::pk_GameScore, c.stored);
        // Checked before AddCoins, which overwrites the stored value.
        EXPECT_EQ(Coins(store), c.shown);
        AddCoins(store, c.amount);
        EXPECT_EQ(store.GetInt(pk::pk_GameScore), c.after);
    }
}

TEST(WalletTest, CountersAndTheirSumsAndProductsStopAtTheEndsOfTheRange) {
    engine::MemoryPreferenceStore store;
    // The first addition reaches INT_MAX exactly, and the second must stay there instead of
    // wrapping to a negative count.
    store.SetInt(pk::pk_GunBought, INT_MAX - 1);
    AddToCounter(store, pk::pk_GunBought, 1);
    AddToCounter(store, pk::pk_GunBought, 1);
    EXPECT_EQ(store.GetInt(pk::pk_GunBought), INT_MAX);
    AddToCounter(store, pk::pk_AutoScore, 760);
    EXPECT_EQ(store.GetInt(pk::pk_AutoScore), 760);

    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // INT_MAX / 2 + 1 is 1073741824, and twice that is 2147483648, just one more than an int can
    // hold.
    EXPECT_EQ(SaturatingMultiply(INT_MAX / 2 + 1, 2), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(-760, 2), -1520);
}

}  // namespace
}  // namespace game
