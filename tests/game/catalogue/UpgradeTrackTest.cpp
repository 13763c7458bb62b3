/*
 * Drives the damage, range and magazine upgrade tracks through their buttons and level selectors.
 * Each object starts from a level, a table with one value per level, and the value in force. The
 * buttons climb the table, while a selector jumps straight to a level and takes its value.
 */
#include <gtest/gtest.h>

#include "game/catalogue/DamageClass.h"
#include "game/catalogue/MagazineClass.h"
#include "game/catalogue/RangeClass.h"

namespace game {
namespace {

TEST(UpgradeTrackTest, UpgradesStopAtTheLastEntryOfTheTable) {
    DamageClass damage{0, {10, 12, 14, 16, 18}, 10};
    RangeClass range{3, {50, 60, 70, 80, 90}, 80};
    MagazineClass magazine{0, {7, 8}, 7};
    // Six presses exceed what each table allows: range starts at 3 and ends at 4, and the
    // two-entry magazine ends at 1.
    for (int i = 0; i < 6; ++i) {
        damage.UpgradeDamageButton();
        range.UpgradeRangeButton();
        magazine.UpgradeMagzineBulletButton();
    }
    EXPECT_EQ(damage.damageLevel, 4);
    EXPECT_EQ(range.rangeLevel, 4);
    EXPECT_EQ(magazine.magazineLevel, 1);
}

TEST(UpgradeTrackTest, SelectingALevelTakesItsValueAndLevelsOutsideTheTableChangeNothing) {
    DamageClass damage{0, {10, 12, 14, 16, 18}, 10};
    MagazineClass magazine{0, {7, 8, 9, 10, 12}, 7};
    RangeClass range{0, {50, 60, 70, 80, 90}, 50};
    damage.SelectDamageLevel(3);
    magazine.SelectMagzineBulletsLevel(4);
    range.SelectRangeLevel(1);
    EXPECT_EQ(damage.GetDamageLevel(), 16.0f);
    EXPECT_EQ(magazine.GetMagazineLevel(), 12);
    EXPECT_EQ(range.GetRangeLevel(), 60.0f);
    // 5 is the first index past the five entries, so the values chosen above must survive it.
    for (const int level : {5, -1, 100}) {
        damage.SelectDamageLevel(level);
        magazine.SelectMagzineBulletsLevel(level);
        EXPECT_EQ(damage.GetDamageLevel(), 16.0f) << level;
        EXPECT_EQ(magazine.GetMagazineLevel(), 12) << level;
    }
}

}  // namespace
}  // namespace game
