/*
 * Plays the wheel of fortune through its menu panel: opening, spinning, claiming, closing early
 * and earning another spin. The wheel's sector list is cut down to a single prize, which makes the
 * outcome of each spin known. FreeSpinOrder holds whether the free spin is spent and lasts from
 * one panel to the next, so some tests set it before opening the panel again. Payments are read
 * from the saved coins.
 */
#include "game/menu/WheelPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuHarness.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/menu/MainMenuControl.h"
#include "game/services/AdsController.h"
#include "game/timed/WheelOfFortune.h"

namespace game {
namespace {

// The menu with a wheel of one prize, so every spin lands on it.
class WheelPanelTest : public ::testing::Test {
protected:
    // Every test starts with the 100-coin prize; a test that wants another calls UsePrize before
    // it opens the panel.
    void SetUp() override {
        ASSERT_TRUE(menu.Start());
        GameData::Current().timed.wheel.sectors = {FreeSpinRewardType::coins100};
    }
    void UsePrize(FreeSpinRewardType prize) { GameData::Current().timed.wheel.sectors = {prize}; }
    bool Open() { return menu.Press("MainMenuPanel", "BtnFreeSpin") && Panel() != nullptr; }
    // Returns null while no panel is open, which Open uses to tell whether the press really
    // brought one up.
    WheelPanel* Panel() {
        engine::GameObject* panel = menu.Control().FreeSpinPanelInstance.Get();
        return panel != nullptr ? panel->GetComponent<WheelPanel>() : nullptr;
    }
    // Needs an open panel, because the wait follows Panel() without a check. It gives up after 10
    // seconds, and then returns false.
    bool SpinToTheStop() {
        return menu.Press("FreeSpinPanel", "BtnSpin") &&
               menu.harness.RunUntil([&] { return Panel()->Round().PrizeWaiting(); }, 10.0);
    }
    // The mark asks again twice a second, so it is read after a second has passed.
    bool BadgeOnWheelButton() {
        menu.harness.RunFor(1.0);
        return menu.harness.Find("BtnFreeSpin")->Find("ClaimBadge")->ActiveInHierarchy();
    }
    // The game:: is needed: inside the class a plain Coins would find this method and hide the
    // free function.
    int Coins() const { return game::Coins(engine::Preferences::Get()); }

    MenuHarness menu;
};

TEST_F(WheelPanelTest, TheClaimPaysOnceAndClosingAfterwardsPaysNothingMore) {
    EXPECT_TRUE(BadgeOnWheelButton()) << "the free spin is marked on the menu";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(SpinToTheStop());
    EXPECT_FALSE(menu.Shown("BtnBack")) << "no way out that would skip the prize";
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnClaim"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(menu.Shown("BtnSpinAgain")) << "the free spin is spent; a video offers another";
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnBack"));
    menu.harness.Frames(2);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(menu.Shown("MainMenuPanel"));
    EXPECT_FALSE(BadgeOnWheelButton());
}

TEST_F(WheelPanelTest, ClosingBeforeTheClaimPaysThePrizeOnce) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnSpin"));
    // Ten frames leave the wheel still turning, so the back key closes the panel in the middle of
    // a spin.
    menu.harness.Frames(10);
    menu.PressBackKey();
    menu.harness.Frames(2);
    EXPECT_EQ(Coins(), 100) << "the turning wheel ran out and paid as the panel closed";
    ASSERT_TRUE(Open());
    EXPECT_FALSE(menu.Shown("BtnSpin")) << "the spin of this run is spent";
    menu.PressBackKey();
    menu.harness.Frames(2);
    // Closing a panel without a spin pays nothing, so the balance stays at the 100 from before.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(WheelPanelTest, NothingOffersTryAgainAndAnExtraSpinBringsTheSpinButtonBack) {
    UsePrize(FreeSpinRewardType::none);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(SpinToTheStop());
    // The claim button may come up a little after the wheel stops, so the test waits for it
    // instead of pressing at once.
    ASSERT_TRUE(menu.harness.RunUntil([&] { return menu.Shown("BtnClaim"); }, 2.0));
    EXPECT_EQ(menu.harness.Find("BtnClaim")->GetComponentInChildren<engine::Text>()->GetText(), "TRY AGAIN");
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnClaim"));
    EXPECT_EQ(MainMenuAutonomousStatics::FreeSpinOrder.Get(), 1) << "nothing still spends the spin";
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnBack"));

    UsePrize(FreeSpinRewardType::extraSpin);
    // The first round spent the free spin; back at 0 the panel offers it again, so this round can
    // start with BtnSpin.
    MainMenuAutonomousStatics::FreeSpinOrder = 0;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(SpinToTheStop());
    ASSERT_TRUE(menu.Press("FreeSpinPanel", "BtnClaim"));
    // The extra spin is given as a free one, so the plain spin button returns rather than the one
    // that asks for a video.
    EXPECT_TRUE(menu.Shown("BtnSpin"));
    EXPECT_FALSE(menu.Shown("BtnSpinAgain"));
}

TEST_F(WheelPanelTest, AWatchedVideoGivesAnotherSpin) {
    MainMenuAutonomousStatics::FreeSpinOrder = 1;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(menu.Shown("BtnSpinAgain"));
    AdsController& ads = AdsController::Get();
    // Plays the part of a finished video without showing one: Option tells which reward is due, so
    // it is set before the completion is reported.
    ads.Option = AdsController::OptionFor(RewardedVideo::ExtraSpin);
    ads.OnRewardedVideoComplete();
    menu.harness.Frame();
    EXPECT_TRUE(menu.Shown("BtnSpin"));
}

}  // namespace
}  // namespace game
