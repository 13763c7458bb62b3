/*
 * Checks which guns a player can hold, what happens to a stored choice that cannot be honoured,
 * and that upgrade levels stay inside their tables. The player tests write ownership keys first
 * and then call Build, which stores the selected gun and creates the player from those
 * preferences. After that they drive WeaponChange or AIGunSelect and compare the gun index, the
 * active gun object and the stored number. The upgrade test needs no scene and works on bare
 * catalogue objects.
 */
#include <gtest/gtest.h>

#include <set>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/DamageClass.h"
#include "game/catalogue/MagazineClass.h"
#include "game/core/PreferenceKeys.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"

namespace game {
namespace {

TEST(UpgradeTrackTest, UpgradesStopAtTheLastEntryAndLevelsOffTheTableChangeNothing) {
    DamageClass damage;
    damage.DamageLevel = {10, 12, 14, 17, 20};
    // Eight upgrades are more than a table of five entries can take, so the surplus ones must
    // leave the index at 4, the last valid one.
    for (int i = 0; i < 8; ++i) {
        damage.UpgradeDamageButton();
    }
    EXPECT_EQ(damage.damageLevel, 4);
    damage.SelectDamageLevel(2);
    // 5 is the first level past the end, -1 lies before the start and 99 is far outside. Each must
    // be ignored, so level 2 stays selected and its entry, 14, is still returned.
    for (int level : {5, -1, 99}) {
        damage.SelectDamageLevel(level);
        EXPECT_FLOAT_EQ(damage.GetDamageLevel(), 14.0f) << level;
    }
    // A level stored for a longer table than this gun has must not read past its end.
    MagazineClass magazine;
    magazine.MagazineBulletsLevel = {6, 8, 10};
    magazine.SelectMagzineBulletsLevel(0);
    // Level 4 does not exist in a table of three, so the level 0 chosen before it stays and the
    // result is 6.
    magazine.SelectMagzineBulletsLevel(4);
    EXPECT_EQ(magazine.GetMagazineLevel(), 6);
}

class PlayerGunsTest : public ::testing::Test {
protected:
    PlayerController* Build(int storedGun) {
        // Must be stored before the player is built, since the gun to draw is taken from this
        // entry at start-up.
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, storedGun);
        PlayerController* player = BuildPlayer(nullptr);
        harness_.Frame();
        return player;
    }
    testsupport::SceneHarness harness_;
};

TEST_F(PlayerGunsTest, WeaponChangeVisitsOnlyOwnedGunsAndComesBackToTheOneInHand) {
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(3), 3);
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(7), 7);
    // A key holding another gun's number does not own it.
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(5), 2);
    PlayerController* player = Build(0);

    std::vector<int> visited;
    // Three steps make one full round: 0 to 3, 3 to 7, and 7 back to 0, passing over 5. No key is
    // written for gun 0, yet it belongs to the round.
    for (int i = 0; i < 3; ++i) {
        player->WeaponChange();
        visited.push_back(player->currentGunIndex);
        EXPECT_EQ(prefs.GetInt(PreferenceKeys::pk_GunNo), player->currentGunIndex);
        for (int g = 0; g < PlayerController::kGunCount; ++g) {
            const engine::GameObject* gun = player->playerGuns[static_cast<std::size_t>(g)];
            // All slots are checked after each change, so a gun left active behind the new one is
            // caught. An empty slot counts as not active.
            EXPECT_EQ(gun != nullptr && gun->ActiveSelf(), g == player->currentGunIndex) << g;
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 7, 0}));
}

TEST_F(PlayerGunsTest, WeaponChangeEndsWhenNothingIsOwned) {
    engine::Preferences::Get().SetInt(PreferenceKeys::GunOwnershipKey(4), 4);
    PlayerController* player = Build(4);
    // Cleared after the build, so that not even the gun in hand counts as owned. A search that ran
    // until it met an owned gun would never return; this one has to give up and keep gun 4.
    player->gunUnlocked.fill(false);
    player->WeaponChange();
    EXPECT_EQ(player->currentGunIndex, 4);
    EXPECT_TRUE(player->CurrentGunObject()->ActiveSelf());
}

TEST_F(PlayerGunsTest, AStoredGunThatDoesNotExistOrIsNotOwnedDrawsThePistolStoresItAndSaysSoOnce) {
    // A key holding another gun's number does not own the gun.
    engine::Preferences::Get().SetInt(PreferenceKeys::GunOwnershipKey(5), 2);
    // 42 and kGunCount lie past the last gun and -1 before the first, while 5 has a key with a
    // foreign number and 9 has no key at all.
    for (int stored : {42, PlayerController::kGunCount, -1, 5, 9}) {
        SCOPED_TRACE(stored);
        // Created anew for each value, so the count below covers the messages of this one build.
        engine::LogCapture log;
        PlayerController* player = Build(stored);
        EXPECT_EQ(player->currentGunIndex, static_cast<int>(GunNames::Pistol));
        EXPECT_TRUE(player->CurrentGunObject()->ActiveSelf());
        EXPECT_EQ(engine::Preferences::Get().GetInt(PreferenceKeys::pk_GunNo), static_cast<int>(GunNames::Pistol));
        EXPECT_EQ(log.Count("The stored gun " + std::to_string(stored)), 1);
        engine::Destroy(&player->Owner());
        harness_.Frame();
    }
}

TEST_F(PlayerGunsTest, AnOwnedStoredGunIsDrawnAlsoWhenTheSaveBoughtEveryGunAtOnce) {
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(3), 3);
    prefs.SetInt(PreferenceKeys::pk_AllGuns, 0);
    PlayerController* first = Build(3);
    EXPECT_EQ(first->currentGunIndex, 3);
    engine::Destroy(&first->Owner());
    harness_.Frame();
    // Gun 8 has no key of its own, so only this entry can make it owned.
    prefs.SetInt(PreferenceKeys::pk_AllGuns, 1);
    PlayerController* player = Build(8);
    EXPECT_EQ(player->currentGunIndex, 8);
    EXPECT_TRUE(player->CurrentGunObject()->ActiveSelf());
}

TEST_F(PlayerGunsTest, TheRivalGetsAGunOfThePlayersClass) {
    PlayerController* player = Build(0);
    const struct {
        GunNames playerGun;
        std::set<int> allowed;
    } cases[] = {{GunNames::Pistol, {0, 1}},        {GunNames::Revolver, {0, 1}}, {GunNames::Carbine, {2, 3, 4, 5}},
                 {GunNames::Blaster, {2, 3, 4, 5}}, {GunNames::Shotgun, {6}},     {GunNames::HMG, {8}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        player->playerGunForMultiPlayer = static_cast<int>(c.playerGun);
        // The set must match exactly, so each allowed gun has to turn up at least once and no
        // other may. With four equally likely guns, the chance of missing one in 200 draws is
        // about 4 × 0.75^200, which is practically nil.
        for (int i = 0; i < 200; ++i) {
            player->AIGunSelect();
            seen.insert(player->AiGunIndex);
        }
        EXPECT_EQ(seen, c.allowed) << static_cast<int>(c.playerGun);
    }
}

}  // namespace
}  // namespace game
