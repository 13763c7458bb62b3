/*
 * Checks when the menu's locked modes open and how the rush mode is bought with coins. Progress,
 * coins and purchases are written to the preferences before the menu starts, and the results are
 * read back from the lock flags, the panels shown and the saved values. The first test walks a
 * table of single saved values; the fixture's tests share a helper that leads from the main panel
 * to the offer for rush. Prices and level counts come from the catalogue, so the tests follow it
 * when it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MenuHarness.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// Uses the mode's number as an index, so modeData has to hold its entries in the order of
// GameMode.
int ModePrice(GameMode mode) {
    return GameData::Current().catalogue.modeData[static_cast<std::size_t>(mode)].modeBuyPrice;
}

// Rush, floating and infinite open by the progress of the mode before them, or by having been bought.
TEST(ModeBuyingTest, EachLockOpensByTheProgressBeforeItOrByPurchase) {
    // The saved value, from the lengths of the shipped level lists.
    using Value = int (*)(const PrefabManagerSO&);
    // These are functions rather than numbers so that the catalogue is read inside the loop, once
    // the harness for that case exists.
    const Value classic = [](const PrefabManagerSO& c) { return c.getTotalLevelCount(); };
    const Value classicShort = [](const PrefabManagerSO& c) { return c.getTotalLevelCount() - 1; };
    const Value infinite = [](const PrefabManagerSO& c) { return c.getTotalLevelCountInfinite(); };
    const Value one = [](const PrefabManagerSO&) { return 1; };
    const Value two = [](const PrefabManagerSO&) { return 2; };
    // Each case saves one value under one key; rush, floating and infinite tell whether that lock
    // is still on, so true means locked.
    struct Case {
        const char* name;
        std::string_view key;
        Value value;
        bool rush, floating, infinite;
    };
    // Each limit is met exactly: the full classic count opens rush and one level less does not.
    // The locks are independent, so a full rush count opens floating while rush itself stays
    // locked. A purchase flag counts only as 1, so 2 opens nothing.
    const Case cases[] = {
        {"a fresh save", pk::pk_GameScore, one, true, true, true},
        {"one classic level short", pk::pk_modeClassicLevelsUnlocked, classicShort, true, true, true},
        {"every classic level", pk::pk_modeClassicLevelsUnlocked, classic, false, true, true},
        {"rush bought", pk::pk_modeRushUnlocked, one, false, true, true},
        {"every rush level", pk::pk_modeRushLevelsUnlocked, classic, true, false, true},
        {"floating as long as the infinite list", pk::pk_modeFloatLevelsUnlocked, infinite, true, true, false},
        {"infinite bought", pk::pk_modeInfiniteUnlocked, one, true, true, false},
        {"a flag that is not 1", pk::pk_modeFloatUnlocked, two, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuHarness menu;
        // Saved before Start, so the menu comes up with this progress already in place.
        engine::Preferences::Get().SetInt(c.key, c.value(GameData::Current().catalogue));
        ASSERT_TRUE(menu.Start());
        const MainMenuAutonomous& keeper = *InstanceOf<MainMenuAutonomous>();
        EXPECT_EQ(keeper.RushModeLockActive, c.rush);
        EXPECT_EQ(keeper.FloatModeLockActive, c.floating);
        EXPECT_EQ(keeper.InfiniteModeLockActive, c.infinite);
        menu.Control().onMainPlayBtn();
        menu.Control().Main_To_Modes();
        // Stops here if the button is missing, because the next line follows the pointer.
        ASSERT_NE(menu.harness.Find("ModeR"), nullptr);
        EXPECT_EQ(menu.harness.Find("ModeR")->Find("LockVeil")->ActiveSelf(), c.rush) << "the veil follows the lock";
    }
}

class ModeBuying : public ::testing::Test {
protected:
    // Leaves the menu with the offer for rush open and the given coins saved. A failed ASSERT in
    // here ends only this helper, and the calling test still goes on.
    void OpenRushFor(int coins) {
        engine::Preferences::Get().SetInt(pk::pk_GameScore, coins);
        ASSERT_TRUE(menu.Start());
        menu.Control().onMainPlayBtn();
        menu.Control().Main_To_Modes();
        ASSERT_TRUE(menu.Press("ModeSelection", "ModeR"));
        ASSERT_TRUE(menu.Shown("ModeBuyPanel"));
        EXPECT_FALSE(menu.Shown("LevelSelection")) << "a locked mode is not played";
    }

    MenuHarness menu;
};

TEST_F(ModeBuying, BuyingAtTheExactPriceLeavesNoCoinsAndTheModeStaysOpenAfterARestart) {
    // Paying the exact price is the lowest balance that may buy, and it must end at 0 rather than
    // be refused.
    OpenRushFor(ModePrice(GameMode::R));
    ASSERT_TRUE(menu.Press("ModeBuyPanel", "BtnBuyMode"));
    EXPECT_FALSE(menu.Shown("ModeBuyPanel"));
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), 0);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_modeRushUnlocked), 1);
    EXPECT_FALSE(menu.Control().BuyMode()) << "an open mode is never paid for again";

    // Off to the store and back, as a player looking for coins would: nothing reopens, nothing is charged.
    engine::Preferences::Get().SetInt(pk::pk_GameScore, ModePrice(GameMode::R));
    menu.Control().OpenStore(0);
    menu.Control().BackStore();
    EXPECT_FALSE(menu.Shown("ModeBuyPanel"));
    // The balance was filled up to the price again, so a second charge would be possible here and
    // would show as 0.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), ModePrice(GameMode::R));

    // After the restart the same press leads to the levels instead of the offer, which shows that
    // the purchase is taken from the save.
    ASSERT_TRUE(menu.Reopen());
    menu.Control().onMainPlayBtn();
    menu.Control().Main_To_Modes();
    ASSERT_TRUE(menu.Press("ModeSelection", "ModeR"));
    EXPECT_TRUE(menu.Shown("LevelSelection"));
}

TEST_F(ModeBuying, ShortCoinsLeaveBuyUnusableWithANoteAndChargeNothing) {
    // One coin short is the highest balance that must still be refused.
    OpenRushFor(ModePrice(GameMode::R) - 1);
    EXPECT_FALSE(menu.harness.Find("BtnBuyMode")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(menu.Shown("NotEnoughCoins"));
    // Calling BuyMode directly goes round the unusable button, so the method has to check the
    // coins itself.
    EXPECT_FALSE(menu.Control().BuyMode());
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), ModePrice(GameMode::R) - 1);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_modeRushUnlocked), 0);
}

TEST_F(ModeBuying, TheOfferComesBackAfterAnOverlayUntilItIsClosed) {
    // No coins are needed for this test, since the offer opens whatever the balance is.
    OpenRushFor(0);
    menu.Control().Setting();
    EXPECT_FALSE(menu.Shown("ModeBuyPanel"));
    menu.Control().BackSettings();
    EXPECT_TRUE(menu.Shown("ModeSelection"));
    EXPECT_TRUE(menu.Shown("ModeBuyPanel"));
    // Closing the offer by its own button ends it, so the second trip through the settings must
    // not bring it back.
    ASSERT_TRUE(menu.Press("ModeBuyPanel", "BtnBack"));
    menu.Control().Setting();
    menu.Control().BackSettings();
    EXPECT_FALSE(menu.Shown("ModeBuyPanel"));
}

}  // namespace
}  // namespace game
