// Guns bought with coins on the gun panel and in the store, opened by classic progress, given as gifts and earned
// by videos: what the save holds afterwards and what the panels say.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuHarness.h"
#include "ScriptedAdsService.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ShopEvents.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/StoreGunList.h"
#include "game/timed/DailyRewards.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// The reference is to the store the menu itself reads, so a value set here before menu.Start() is
// what the menu starts from.
engine::PreferenceStore& Prefs() { return engine::Preferences::Get(); }
bool Owned(GunNames gun) { return IsGunOwned(Prefs(), gun); }
// The result of FindGun is dereferenced unchecked, so the gun must be in the catalogue. Tests ask
// for prices before menu.Start(), so the catalogue has to be available as soon as the fixture is
// built.
int Price(GunNames gun) { return GameData::Current().FindGun(gun)->BuyRequirement; }

// Every coin purchase the daily task of spending coins would hear of.
struct SpendingTask {
    std::vector<int> spent;
    // The event holds this object's address, so the destructor must take the handler off again and
    // the object must stay where it was built.
    SpendingTask() { ShopEvents::CoinsSpentEvent->Add(this, &SpendingTask::Count); }
    ~SpendingTask() { ShopEvents::CoinsSpentEvent->Remove(this, &SpendingTask::Count); }
    // Amounts are kept one by one rather than summed, so a test can tell one purchase of the right
    // price from two smaller ones or a repeated notice.
    void Count(int coins) { spent.push_back(coins); }
};

class GunPurchase : public ::testing::Test {
protected:
    // Coins go into the save before the menu starts, so its labels and buttons are built from that
    // balance. The play button then leads on to the gun panel, where the tests press their
    // buttons.
    void StartWith(int coins) {
        Prefs().SetInt(pk::pk_GameScore, coins);
        ASSERT_TRUE(menu.Start());
        menu.Control().onMainPlayBtn();
    }
    void Show(GunNames gun) { menu.Control().OnGunSelector(static_cast<int>(gun)); }
    GunSelectionView& View() { return *menu.Control().gunView; }
    // Looks at the whole chain of parents: a button that is switched on inside a hidden group does
    // not count as shown.
    bool Shown(const engine::Button* button) { return button->Owner().ActiveInHierarchy(); }
    // Entries are indexed by the gun's enum value. The result is a reference, so a label read
    // after a purchase through the same entry is the refreshed one.
    const StoreGunList::Entry& StoreEntry(GunNames gun) {
        return menu.Control().storeGuns->gunStoreBtns[static_cast<std::size_t>(gun)];
    }

    MenuHarness menu;
    // Declared after the harness and therefore destroyed before it, so the handler is removed
    // while the menu's world still exists.
    SpendingTask task;
};

TEST(GunProgress, ClassicProgressOpensTheBlasterCarbineCQ16AndHMGAtTenTwentyThirtyAndForty) {
    struct Case {
        int progress;
        bool blaster, carbine, cq16, hmg;
    };
    // The rows sit on both sides of the first and last thresholds: 9 opens nothing and 10 the
    // Blaster, 39 still lacks the HMG and 40 has it. 25 lies between two thresholds and must open
    // both guns below it.
    const Case cases[] = {
        {0, false, false, false, false}, {9, false, false, false, false}, {10, true, false, false, false},
        {25, true, true, false, false},  {39, true, true, true, false},   {40, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // Guns are opened while the menu starts, so each case needs a start of its own, with the
        // progress written before it.
        MenuHarness menu;
        Prefs().SetInt(PrefabManagerSO::getModeLevelsPrefsKey(GameMode::C), c.progress);
        ASSERT_TRUE(menu.Start());
        EXPECT_EQ(Owned(GunNames::Blaster), c.blaster);
        EXPECT_EQ(Owned(GunNames::Carbine), c.carbine);
        EXPECT_EQ(Owned(GunNames::CQ16), c.cq16);
        EXPECT_EQ(Owned(GunNames::HMG), c.hmg);
        EXPECT_FALSE(Owned(GunNames::Revolver)) << "progress opens only its four guns";
        if (c.progress == 25) {
            // An owned gun is saved under its number as the key, with the same number as the
            // value. At 25 the keys "2" and "3" are there, while "4" must be absent altogether and
            // not merely hold a zero.
            EXPECT_EQ(Prefs().GetInt("2"), 2);
            EXPECT_EQ(Prefs().GetInt("3"), 3);
            EXPECT_FALSE(Prefs().HasKey("4"));
        }
    }
}

TEST(GunProgress, TheAllGunsSwitchOwnsEveryGunAtMenuStart) {
    MenuHarness menu;
    Prefs().SetInt(pk::pk_AllGuns, 1);
    ASSERT_TRUE(menu.Start());
    // The loop runs to the enum's count, so a gun added later is covered without touching this
    // test.
    for (int gun = 0; gun < Count<GunNames>; ++gun) {
        EXPECT_TRUE(Owned(static_cast<GunNames>(gun))) << gun;
    }
    // Ownership that comes from the switch must reach the store as well: a gun already owned has a
    // dead buy button.
    EXPECT_FALSE(menu.Control().storeGuns->gunStoreBtns[9].buy->IsInteractable());
}

TEST_F(GunPurchase, BuyingAtTheExactPriceLeavesNoCoinsTellsTheTaskAndSurvivesARestart) {
    // Having exactly the price is the edge of what is affordable: the comparison must accept
    // equality, and the subtraction must end at 0.
    StartWith(Price(GunNames::Revolver));
    Show(GunNames::Revolver);
    ASSERT_TRUE(menu.Press("GunSelection", "BtnBuyGun"));
    EXPECT_EQ(Prefs().GetInt(pk::pk_GameScore), 0);
    EXPECT_EQ(Prefs().GetInt("1"), 1);
    EXPECT_EQ(Prefs().GetInt(pk::pk_GunBought), 1);
    EXPECT_EQ(task.spent, std::vector<int>{Price(GunNames::Revolver)});
    // The amount is checked at two ends, in the event as raised and in the daily task's own
    // progress, so a task that stopped listening would be noticed here.
    EXPECT_EQ(PlatformDailyTasks::Get().Progress(DailyTaskType::CoinsSpend5000), Price(GunNames::Revolver));
    EXPECT_FALSE(Shown(View().BuyGunBtn));
    EXPECT_TRUE(Shown(View().SelectGunBtn)) << "a bought gun can be selected at once";
    EXPECT_EQ(StoreEntry(GunNames::Revolver).price->GetText(), "Purchased");

    // Up to here the panels could be showing state held in memory. Opening the menu again shows
    // that both the gun and the empty purse come from the save.
    ASSERT_TRUE(menu.Reopen());
    EXPECT_TRUE(Owned(GunNames::Revolver));
    EXPECT_EQ(Prefs().GetInt(pk::pk_GameScore), 0);
}

TEST_F(GunPurchase, ShortOfCoinsNothingIsSpentThePanelSaysSoAndTheStoreTurnsToItsCoins) {
    // One coin short is the nearest refusal to the exact price, so an off-by-one in the comparison
    // would sell the gun here.
    StartWith(Price(GunNames::Revolver) - 1);
    Show(GunNames::Revolver);
    ASSERT_TRUE(menu.Press("GunSelection", "BtnBuyGun"));
    EXPECT_TRUE(View().NotEnoughCoin->ActiveInHierarchy());
    // The extra 0.2 seconds keeps the check clear of the moment the note is taken down. ActiveSelf
    // then shows that the note itself was switched off, not just hidden along with a parent.
    menu.harness.RunFor(2.2);
    EXPECT_FALSE(View().NotEnoughCoin->ActiveSelf()) << "the note goes after two seconds";

    menu.Control().OpenStore(StoreTabs::tabBtnGuns);
    // The same refusal with the store open has a second effect: besides returning false, the call
    // moves the store to the coins tab.
    EXPECT_FALSE(menu.Control().OnBuyGun(static_cast<int>(GunNames::Revolver)));
    EXPECT_EQ(InstanceOf<MainMenuAutonomous>()->currentStoreTab, StoreTabs::tabBtnCoins);
    // The stored tab alone could change without the view following, so the coins panel is checked
    // as well.
    EXPECT_TRUE(menu.Control().storeTabGroups[0].tabPanel->ActiveSelf());

    EXPECT_FALSE(Owned(GunNames::Revolver));
    EXPECT_EQ(Prefs().GetInt(pk::pk_GameScore), Price(GunNames::Revolver) - 1);
    EXPECT_TRUE(task.spent.empty());
}

// The guns progress opens say when, on the panel and in the store, and cannot be bought for any coins; the
// others can, the Shotgun included.
TEST_F(GunPurchase, OnlyTheProgressGunsRefuseCoinsAndEachSaysTheLevelThatOpensIt) {
    // Four guns are bought from this one purse during the loop, so it must cover their sum; a
    // refusal can then only come from the progress rule and not from the price.
    StartWith(1'000'000);
    struct Case {
        GunNames gun;
        // The classic level that opens it, 0 for a gun sold for coins.
        int level;
    };
    const Case cases[] = {
        {GunNames::Revolver, 0}, {GunNames::Blaster, 10}, {GunNames::Carbine, 20}, {GunNames::CQ16, 30},
        {GunNames::ScarL, 0},    {GunNames::Shotgun, 0},  {GunNames::Sniper, 0},   {GunNames::HMG, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.gun));
        Show(c.gun);
        const bool progressGun = c.level > 0;
        EXPECT_TRUE(Shown(View().BuyGunBtn));
        // A progress gun keeps its buy button visible but dead, and the level text takes the place
        // of the coin icon. For the Carbine the panel reads "Unlock After 20 level" and the store
        // "AT LEVEL 20".
        EXPECT_EQ(View().BuyGunBtn->IsInteractable(), !progressGun);
        EXPECT_EQ(View().coin_icon_obj->ActiveInHierarchy(), !progressGun);
        EXPECT_EQ(View().UnlockGun_on_level_txt->Owner().ActiveInHierarchy(), progressGun);
        if (progressGun) {
            const std::string level = std::to_string(c.level);
            EXPECT_EQ(View().UnlockGun_on_level_txt->GetText(), "Unlock After " + level + " level");
            EXPECT_EQ(StoreEntry(c.gun).price->GetText(), "AT LEVEL " + level) << "the store's button is narrower";
        } else {
            EXPECT_EQ(View().buyPrice->GetText(), std::to_string(Price(c.gun)));
        }
        EXPECT_EQ(StoreEntry(c.gun).buy->IsInteractable(), !progressGun);
        // The purchase comes after the checks of the labels because it changes ownership, and with
        // it what they show. Calling the method directly bypasses the disabled button, so the
        // refusal has to come from the purchase itself.
        EXPECT_EQ(menu.Control().OnBuyGun(static_cast<int>(c.gun)), !progressGun);
        EXPECT_EQ(Owned(c.gun), !progressGun);
    }
}

TEST_F(GunPurchase, TheStoreSellsAGunOnceAndSaysItIsPurchased) {
    StartWith(Price(GunNames::Shotgun));
    menu.Control().OpenStore(StoreTabs::tabBtnGuns);
    const StoreGunList::Entry& shotgun = StoreEntry(GunNames::Shotgun);
    EXPECT_EQ(shotgun.price->GetText(), std::to_string(Price(GunNames::Shotgun)));
    ASSERT_TRUE(menu.Press("StorePanel", "BtnStoreBuyShotgun"));
    EXPECT_TRUE(Owned(GunNames::Shotgun));
    EXPECT_EQ(Prefs().GetInt(pk::pk_GameScore), 0);
    EXPECT_EQ(task.spent, std::vector<int>{Price(GunNames::Shotgun)});
    EXPECT_EQ(shotgun.price->GetText(), "Purchased");
    EXPECT_FALSE(shotgun.buy->IsInteractable());
    EXPECT_FALSE(menu.Control().OnBuyGun(static_cast<int>(GunNames::Shotgun))) << "an owned gun is not sold again";
    // The refused second sale must raise no event either, so the list still holds the single
    // amount from the first.
    EXPECT_EQ(task.spent.size(), 1u);
}

// The daily tasks give the ScarL and the reward calendar a gun of its day; with the menu open the gift is saved
// and shown, and counted twice, as a gift always was.
TEST_F(GunPurchase, AGiftWhileTheMenuIsOpenOwnsExactlyThatGunAndCountsTwice) {
    // With an empty purse none of the guns below can have come from a purchase.
    StartWith(0);
    using Source = engine::ProcessStatic<engine::Event<GunNames>>*;
    struct Case {
        const char* from;
        Source source;
        GunNames gun;
        int gunBought;
    };
    // The last column is a running total, since both gifts go to the same save: 0 + 2 = 2 after
    // the first and 2 + 2 = 4 after the second. Changing the order of the rows means swapping
    // these numbers.
    const Case cases[] = {
        {"a daily task", &PlatformDailyTasks::buyScarL, GunNames::ScarL, 2},
        {"the reward calendar", &DailyRewards::buyGunSingle, GunNames::Sniper, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        c.source->Get().Raise(c.gun);
        // Raising the event does not have to finish the work at once; these frames let the gift be
        // saved before the keys are read.
        menu.harness.Frames(3);
        EXPECT_EQ(Prefs().GetInt(std::to_string(static_cast<int>(c.gun))), static_cast<int>(c.gun));
        EXPECT_EQ(Prefs().GetInt(pk::pk_GunBought), c.gunBought);
        Show(c.gun);
        EXPECT_TRUE(Shown(View().SelectGunBtn));
    }
    EXPECT_FALSE(Prefs().HasKey("6")) << "no Shotgun with the ScarL";
    EXPECT_TRUE(task.spent.empty()) << "a gift spends nothing";
}

// The menu hears of gifts after they are owned, one notice each, in the order they were given.
struct GiftNotices {
    std::vector<GunNames> heard;
    // Hooks the menu's own notice, not the events that give the guns, so what is recorded is what
    // the menu would react to.
    GiftNotices() { MainMenuAutonomous::BuyOneGunEvent->Add(this, &GiftNotices::Hear); }
    ~GiftNotices() { MainMenuAutonomous::BuyOneGunEvent->Remove(this, &GiftNotices::Hear); }
    void Hear(GunNames gun) { heard.push_back(gun); }
};

TEST_F(GunPurchase, TwoGiftsInOneFrameAreEachHeardOnceInTheOrderGiven) {
    StartWith(0);
    GiftNotices notices;
    // No frame passes between the two raises. If only the latest gift were remembered, the ScarL
    // would be lost or the Sniper announced twice, and the list below would show it.
    PlatformDailyTasks::buyScarL->Raise(GunNames::ScarL);
    DailyRewards::buyGunSingle->Raise(GunNames::Sniper);
    menu.harness.Frames(3);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(notices.heard, (std::vector<GunNames>{GunNames::ScarL, GunNames::Sniper}));
    EXPECT_TRUE(Owned(GunNames::ScarL));
    EXPECT_TRUE(Owned(GunNames::Sniper));
}

// A video counts down the shown gun's own counter; at none left it gives that gun and no other. The video closes
// while it is being shown, so the purpose must already be the gun's.
TEST_F(GunPurchase, VideosGiveTheShownGunWhenItsCounterRunsOut) {
    // The scripted service is put in place before the menu starts, so no ad is requested from
    // another one. Its videos load and finish without waiting.
    engine::Services::UseAds(std::make_shared<engine::ScriptedAdsService>(
        engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true}));
    StartWith(0);
    // The menu's start has to leave the counter at 2 for the steps below: the first video takes it
    // to 1 and gives nothing, the second uses it up and gives the gun.
    ASSERT_EQ(Prefs().GetInt("Gun5"), 2);
    Show(GunNames::ScarL);
    EXPECT_TRUE(View().rewardedCircle->ActiveInHierarchy());
    EXPECT_EQ(View().reward_counter_text->GetText(), "2");

    ASSERT_TRUE(menu.Press("GunSelection", "BtnGunVideo"));
    menu.harness.Frames(3);
    EXPECT_EQ(Prefs().GetInt("Gun5"), 1);
    EXPECT_FALSE(Owned(GunNames::ScarL));
    EXPECT_EQ(View().reward_counter_text->GetText(), "1");

    ASSERT_TRUE(menu.Press("GunSelection", "BtnGunVideo"));
    menu.harness.Frames(3);
    EXPECT_TRUE(Owned(GunNames::ScarL));
    EXPECT_FALSE(Owned(GunNames::Shotgun));
    // Once the gun is owned there is nothing left to earn, so the video button gives way to the
    // select button.
    EXPECT_FALSE(View().rewardedBtn->ActiveInHierarchy());
    EXPECT_TRUE(Shown(View().SelectGunBtn));

    // A gun with no counter is given after one video.
    Show(GunNames::Revolver);
    EXPECT_FALSE(View().rewardedCircle->ActiveInHierarchy());
    ASSERT_TRUE(menu.Press("GunSelection", "BtnGunVideo"));
    menu.harness.Frames(3);
    EXPECT_TRUE(Owned(GunNames::Revolver));
    // The purse is still empty, so the guns came from the videos alone and no coins were handed
    // out beside them.
    EXPECT_EQ(Prefs().GetInt(pk::pk_GameScore), 0);
}

}  // namespace
}  // namespace game
