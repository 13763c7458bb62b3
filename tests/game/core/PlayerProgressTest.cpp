#include <gtest/gtest.h>

#include <cstdint>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/PlayerProgress.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using Track = pk::UpgradeTrack;

constexpr Track AllTracks[] = {Track::Damage, Track::Range, Track::Magazine};

TEST(GunOwnershipTest, AFreshSaveOwnsOnlyThePistol) {
    engine::MemoryPreferenceStore store;
    for (int n = 0; n < Count<GunNames>; ++n) {
        EXPECT_EQ(IsGunOwned(store, static_cast<GunNames>(n)), n == 0) << n;
    }
}

TEST(GunOwnershipTest, AGunIsOwnedOnlyWhenItsKeyHoldsItsOwnNumber) {
    engine::MemoryPreferenceStore store;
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
    store.SetInt("10", 10);
    store.SetInt("-1", -1);
    EXPECT_FALSE(IsGunOwned(store, static_cast<GunNames>(10)));
    EXPECT_FALSE(IsGunOwned(store, static_cast<GunNames>(-1)));

    MarkGunOwned(store, static_cast<GunNames>(11));
    EXPECT_FALSE(store.HasKey("11"));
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
    EXPECT_EQ(GetUpgradeLevel(store, GunNames::Blaster, Track::Range), UpdateLevel::zero);
}

TEST(UpgradeLevelTest, StoredLevelsOutsideTheTracksAreClamped) {
    struct Case {
        int stored;
        UpdateLevel read;
    };
    const Case cases[] = {{-7, UpdateLevel::zero}, {-1, UpdateLevel::zero},        {4, UpdateLevel::four},
                          {5, UpdateLevel::four},  {INT32_MAX, UpdateLevel::four}, {INT32_MIN, UpdateLevel::zero}};
    engine::MemoryPreferenceStore store;
    for (const Case& c : cases) {
        store.SetInt("GunNo_8_MagazineLevel", c.stored);
        EXPECT_EQ(GetUpgradeLevel(store, GunNames::HMG, Track::Magazine), c.read) << c.stored;
    }

    SetUpgradeLevel(store, GunNames::HMG, Track::Damage, static_cast<UpdateLevel>(9));
    EXPECT_EQ(store.GetInt("GunNo_8_DamageLevel"), 4);
}

TEST(FlagTest, OnlyOneCountsAsSet) {
    engine::MemoryPreferenceStore store;
    EXPECT_FALSE(IsFlagSet(store, pk::pk_AllGuns));
    for (const int value : {2, -1, 0}) {
        store.SetInt(pk::pk_AllGuns, value);
        EXPECT_FALSE(IsFlagSet(store, pk::pk_AllGuns)) << value;
    }
    store.SetInt(pk::pk_AllGuns, 1);
    EXPECT_TRUE(IsFlagSet(store, pk::pk_AllGuns));
}

}  // namespace
}  // namespace game
