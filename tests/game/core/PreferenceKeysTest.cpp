/*
 * Pins the exact text of the preference keys, because a save is found again only under the text it
 * was written with. Composed keys are built from a gun, task or purpose and compared with literal
 * strings, so a change in a prefix, an enum name or a number shows up here. The last test also
 * fixes the starting counts of the gun video counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

TEST(PreferenceKeysTest, ComposedKeysMatchTheSaveFormat) {
    struct Case {
        std::string built;
        std::string expected;
    };
    // Some keys carry the number of a value and others its name: Blaster appears as text in its
    // name key, while ScarL gives Gun5. Renaming or renumbering an enum value therefore moves
    // stored data to another key.
    const Case cases[] = {
        {pk::GunOwnershipKey(GunNames::Pistol), "0"},
        {pk::GunOwnershipKey(GunNames::PDR), "9"},
        {pk::GunDamageLevelKey(3), "GunNo_3_DamageLevel"},
        {pk::GunRangeLevelKey(0), "GunNo_0_RangeLevel"},
        {pk::GunMagazineLevelKey(9), "GunNo_9_MagazineLevel"},
        {pk::GunUpgradeLevelKey(GunNames::Sniper, pk::UpgradeTrack::Range), "GunNo_7_RangeLevel"},
        {pk::GunVideoCounterKey(GunNames::ScarL), "Gun5"},
        {pk::GunVideoCounterKey(3), "Gun3"},
        {pk::GunNameKey(GunNames::Blaster), "Blaster"},
        {pk::GunNameKey(GunNames::CQ16), "CQ16"},
        {pk::DailyTaskHeadPrefsKey(DailyTaskType::BottleNecks5), "DTHPKey_BottleNecks5"},
        {pk::DailyTaskPreservedPrefsKey(DailyTaskType::CoinsSpend5000), "DTPPKey_CoinsSpend5000"},
        {pk::DailyTaskLifeCycleKey(DailyTaskType::BullseyeCenter3), "DTSPKey_BullseyeCenter3"},
        // A task value without a name still gives the key its number would have given.
        {pk::DailyTaskHeadPrefsKey(static_cast<DailyTaskType>(7)), "DTHPKey_7"},
        {pk::PowerUpLastTimePrefsKey(), "lastTimepowerUpHeadKey"},
        {pk::PowerUpDebugTimePrefsKey("infiniteTime"), "debuginfiniteTime"},
        {pk::PowerUpStatePrefsKey("infiniteTime"), "stateinfiniteTime"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

TEST(PreferenceKeysTest, RewardedVideoCountersAreNamedAfterTheirPurposes) {
    struct Case {
        RewardedVideo purpose;
        std::string_view key;
        std::string_view text;
    };
    // The purposes are given as numbers on purpose of the check: number 7 must lead to
    // StoreCoinTrio, so a reordering of the enum fails here even if the names stay the same.
    const Case cases[] = {
        {static_cast<RewardedVideo>(7), pk::pk_StoreCoinTrio, "StoreCoinTrio"},
        {static_cast<RewardedVideo>(8), pk::pk_StoreGunTrio, "StoreGunTrio"},
        {static_cast<RewardedVideo>(9), pk::pk_DailyRewardDuo, "DailyRewardDuo"},
        {static_cast<RewardedVideo>(12), pk::pk_GunSelGunTrio, "GunSelGunTrio"},
    };
    for (const Case& c : cases) {
        // Both the composed key and the named constant are compared with the literal, since code
        // may reach the counter either way.
        EXPECT_EQ(pk::RewardedVideoCounterKey(c.purpose), c.text);
        EXPECT_EQ(c.key, c.text);
    }
}

// Keys whose text differs from the constant's name, where a tidy-up would silently lose players' saves.
TEST(PreferenceKeysTest, IrregularKeysKeepTheirExactText) {
    EXPECT_EQ(pk::pk_modeInfinteLevelsUnlocked, "modeInfinteLevelsUnlocked");
    EXPECT_EQ(pk::pk_modeInfiniteUnlocked, "modeInfiniteUnlocked");
    EXPECT_EQ(pk::pk_InfiniteTimeDay, "pk_InfiniteTimeDay");
    EXPECT_EQ(pk::pk_BestChoiceOffer, "pk_BestChoiceOffer");
    EXPECT_EQ(pk::pk_3xAmmoToday, "3xAmmoToday");
    EXPECT_EQ(pk::pk_RemoveAdss, "RemoveAdss");
    // These two differ in more than letter case of the constant, as the stored texts are distinct
    // and must not be merged.
    EXPECT_NE(pk::pk_playerName, pk::pk_PLAYERNAME);
}

TEST(PreferenceKeysTest, GunVideoCountersStartAtTheirInitialValues) {
    std::vector<std::pair<std::string, int>> initial;
    for (const pk::GunVideoCounterInitial& counter : pk::GunVideoCountersInitial) {
        initial.emplace_back(pk::GunVideoCounterKey(counter.gun), counter.videos);
    }
    // Comparing whole vectors also fixes the order and the number of entries, so an extra counter
    // is noticed as well as a changed count.
    EXPECT_EQ(initial, (std::vector<std::pair<std::string, int>>{{"Gun5", 2}, {"Gun6", 1}, {"Gun7", 3}, {"Gun9", 4}}));
}

}  // namespace
}  // namespace game
