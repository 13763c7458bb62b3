#include "game/menu/MenuRewardedButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "MenuHarness.h"
#include "ScriptedAdsService.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuTutorial.h"
#include "game/services/AdsController.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// The menu with ads that load at once and play each shown video to the end, or close it early, inside the show.
class MenuVideos : public ::testing::Test {
protected:
    void UseAds(bool watchedToEnd) {
        ads = std::make_shared<engine::ScriptedAdsService>(
            engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true, .watchedToEnd = watchedToEnd});
        engine::Services::UseAds(ads);
    }
    MenuRewardedButtons& Buttons() {
        return *menu.harness.Find("MainMenuControl")->GetComponent<MenuRewardedButtons>();
    }
    // Presses a video button of an open panel; the next video loads on the frame after a close.
    void Watch(const std::string& panel, const std::string& button) {
        ASSERT_TRUE(menu.Press(panel, button)) << button;
        menu.harness.Frame();
    }
    static int Get(std::string_view key) { return engine::Preferences::Get().GetInt(key); }

    MenuHarness menu;
    std::shared_ptr<engine::ScriptedAdsService> ads;
};

// A full counter pays its reward once at menu start and starts again, however far past the reward a damaged save
// or a crash left it; a counter short of it pays nothing and is shown as it is.
TEST_F(MenuVideos, AFullCounterPaysOnceAtMenuStartAndStartsAgain) {
    struct Case {
        const char* name;
        std::string_view key;
        int stored;
        int coins;
        bool revolver;
        int left;
    };
    const Case cases[] = {
        {"coin trio full", pk::pk_StoreCoinTrio, 3, 1500, false, 0},
        {"coin trio past full", pk::pk_StoreCoinTrio, 7, 1500, false, 0},
        {"coin trio short", pk::pk_StoreCoinTrio, 2, 0, false, 2},
        {"store gun trio full", pk::pk_StoreGunTrio, 3, 0, true, 0},
        {"gun panel trio full", pk::pk_GunSelGunTrio, 3, 0, true, 0},
        {"gun panel trio short", pk::pk_GunSelGunTrio, 1, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuHarness fresh;
        engine::Preferences::Get().SetInt(c.key, c.stored);
        ASSERT_TRUE(fresh.Start());
        EXPECT_EQ(Get(pk::pk_GameScore), c.coins);
        EXPECT_EQ(IsGunOwned(engine::Preferences::Get(), GunNames::Revolver), c.revolver);
        EXPECT_EQ(Get(pk::pk_GunBought), c.revolver ? 1 : 0);
        EXPECT_EQ(Get(c.key), c.left);
        ASSERT_TRUE(fresh.Reopen());
        EXPECT_EQ(Get(pk::pk_GameScore), c.coins) << "paid once";
        EXPECT_EQ(Get(pk::pk_GunBought), c.revolver ? 1 : 0) << "given once";
    }
}

// The store's trios count each video watched on their sliders and counters, pay on the last one and start again;
// the Revolver's trio is no longer offered once the Revolver is owned.
TEST_F(MenuVideos, TheStoreTriosCountTheirVideosAndPayOnTheLast) {
    UseAds(true);
    ASSERT_TRUE(menu.Start());
    menu.Control().OpenStore(StoreTabs::tabBtnCoins);
    const MenuRewardedButtons::CounterButton coinTrio = Buttons().storeCoinTrioRewarededBtns.at(0);
    const MenuRewardedButtons::CounterButton gunTrio = Buttons().storeGunTrioRewarededBtns.at(0);
    EXPECT_EQ(coinTrio.counter->GetText(), "0/3");
    for (int video = 1; video <= 2; ++video) {
        Watch("StorePanel", "BtnWatchCoinTrio");
        Watch("StorePanel", "BtnWatchGunTrio");
        EXPECT_EQ(coinTrio.counter->GetText(), std::to_string(video) + "/3");
        EXPECT_EQ(coinTrio.slider->Value(), static_cast<float>(video));
        EXPECT_EQ(gunTrio.counter->GetText(), std::to_string(video) + "/3");
        EXPECT_EQ(Get(pk::pk_GameScore), 0);
    }
    Watch("StorePanel", "BtnWatchCoinTrio");
    EXPECT_EQ(Get(pk::pk_GameScore), 1500);
    EXPECT_EQ(Get(pk::pk_StoreCoinTrio), 0);
    EXPECT_EQ(coinTrio.counter->GetText(), "0/3");
    EXPECT_EQ(coinTrio.slider->Value(), 0.0f);

    ASSERT_TRUE(gunTrio.card->ActiveInHierarchy());
    Watch("StorePanel", "BtnWatchGunTrio");
    EXPECT_TRUE(IsGunOwned(engine::Preferences::Get(), GunNames::Revolver));
    EXPECT_EQ(Get(pk::pk_GunBought), 1);
    EXPECT_FALSE(gunTrio.card->ActiveSelf());
    EXPECT_FALSE(Buttons().GunTrioRewarededBtns.at(0).card->ActiveSelf()) << "nor on the gun panel";

    Watch("StorePanel", "BtnWatchCoins");
    EXPECT_EQ(Get(pk::pk_GameScore), 2000);
}

// Videos closed before their end count for nothing: no coins, no step of a counter.
TEST_F(MenuVideos, AVideoClosedEarlyCountsForNothing) {
    UseAds(false);
    ASSERT_TRUE(menu.Start());
    Watch("MainMenuPanel", "BtnVideoCoins");
    Watch("MainMenuPanel", "BtnRemoveAds");
    menu.Control().OpenStore(StoreTabs::tabBtnCoins);
    Watch("StorePanel", "BtnWatchCoinTrio");
    EXPECT_EQ(ads->ShowRequests(engine::AdFormat::Rewarded), 3);
    EXPECT_EQ(Get(pk::pk_GameScore), 0);
    EXPECT_EQ(Get(pk::pk_RemoveAdsCounter), 0);
    EXPECT_EQ(Get(pk::pk_StoreCoinTrio), 0);
}

// The main panel's coin video pays its coins each time; three remove-ads videos count 3, 2, 1, 0 down on the button,
// and then the ads are gone (no more interstitials) and so is the button.
TEST_F(MenuVideos, TheMainPanelPaysCoinsAndRemovesTheAdsAfterThreeVideos) {
    UseAds(true);
    ASSERT_TRUE(menu.Start());
    Watch("MainMenuPanel", "BtnVideoCoins");
    Watch("MainMenuPanel", "BtnVideoCoins");
    EXPECT_EQ(Get(pk::pk_GameScore), 1000);

    engine::Text* counter = Buttons().removeAdsCounter;
    EXPECT_EQ(counter->GetText(), "3");
    for (const char* left : {"2", "1", "0"}) {
        Watch("MainMenuPanel", "BtnRemoveAds");
        EXPECT_EQ(counter->GetText(), left);
    }
    EXPECT_EQ(Get(pk::pk_RemoveAdsCounter), -3);
    EXPECT_EQ(Get(pk::pk_removeAds), 1);
    EXPECT_FALSE(Buttons().RemoveAdsRewardedBtn->ActiveSelf());
    const int interstitials = ads->ShowRequests(engine::AdFormat::Interstitial);
    menu.harness.RunFor(30.0);
    AdsController::Get().ShowInterstitialAd(false);
    EXPECT_EQ(ads->ShowRequests(engine::AdFormat::Interstitial), interstitials);
    ASSERT_TRUE(menu.Reopen());
    EXPECT_FALSE(Buttons().RemoveAdsRewardedBtn->ActiveSelf()) << "for good";
}

// The coin video of the main panel waits for the guided first run to end, and is usable at most ten seconds later.
TEST_F(MenuVideos, TheSoloButtonWaitsForTheGuidedFirstRun) {
    MainMenuAutonomousStatics::TutorialRound = true;
    ASSERT_TRUE(menu.Start());
    engine::Button* solo = Buttons().mainMenuSoloRewardedVideoBtn;
    EXPECT_FALSE(solo->IsInteractable());
    InstanceOf<MainMenuTutorial>()->SkipTutorialButton();
    EXPECT_TRUE(menu.harness.RunUntil([solo] { return solo->IsInteractable(); }, 10.5));
}

// The level row's video opens every level of the mode shown, and is not offered once they are all open.
TEST_F(MenuVideos, TheLevelRowsVideoOpensEveryLevelOfTheMode) {
    UseAds(true);
    ASSERT_TRUE(menu.Start());
    menu.Control().onMainPlayBtn();
    menu.Control().Main_To_Modes();
    menu.Control().SelectMode(GameMode::C);
    menu.harness.Frame();
    LevelSelectionRow& row = *menu.Control().levelRow;
    ASSERT_TRUE(row.UnlockAllLevelsRewardedBtn->ActiveInHierarchy());
    Watch("LevelSelection", "BtnUnlockAllLevels");
    const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(GameMode::C).size());
    EXPECT_EQ(Get(pk::pk_modeClassicLevelsUnlocked), count);
    EXPECT_EQ(Get(pk::pk_modeRushLevelsUnlocked), 0) << "only the mode shown";
    EXPECT_FALSE(row.UnlockAllLevelsRewardedBtn->ActiveSelf());
    EXPECT_NE(menu.harness.Find("Level" + std::to_string(count))->GetComponent<engine::Button>(), nullptr);
    EXPECT_TRUE(menu.harness.Find("Level" + std::to_string(count))->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace
}  // namespace game
