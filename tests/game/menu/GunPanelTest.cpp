// The gun panel's choice of gun: which one it shows, how the arrows and tabs move it, selection, and the
// upgrades with what they change on the panel and in the level.
#include <gtest/gtest.h>

#include <string>

#include "MenuHarness.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/GunViewer.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MenuRewardedButtons.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

engine::PreferenceStore& SavedPrefs() { return engine::Preferences::Get(); }

class GunPanel : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(menu.Start());
        menu.Control().onMainPlayBtn();
    }
    GunSelectionView& View() { return *menu.Control().gunView; }
    int ShownGun() { return InstanceOf<MainMenuAutonomous>()->currentSelected; }
    // The gun whose model the viewer has on, or nothing while it has none on.
    std::string ShownModel() {
        const engine::GameObject* model = View().viewer->ShownModel();
        return model != nullptr && model->ActiveSelf() ? ToString(View().viewer->ShownGun()) : std::string();
    }
    bool Press(const std::string& button) { return menu.Press("GunSelection", button); }
    std::string UpgradeLabel(int track) {
        return View()
            .upgradeBtns[static_cast<std::size_t>(track)]
            ->Owner()
            .GetComponentInChildren<engine::Text>()
            ->GetText();
    }

    MenuHarness menu;
};

TEST_F(GunPanel, ArrowsWrapRoundAndStepFromTheGunOnShow) {
    Start();
    EXPECT_EQ(ShownGun(), 0);
    ASSERT_TRUE(Press("BtnGunLeft"));
    EXPECT_EQ(ShownGun(), 9);
    EXPECT_EQ(ShownModel(), "PDR");
    ASSERT_TRUE(Press("BtnGunRight"));
    EXPECT_EQ(ShownGun(), 0);
    // A tab opens on its first gun, a pick button shows its own; the arrows go on from there.
    ASSERT_TRUE(Press("GunTabAssaultRifle"));
    EXPECT_TRUE(View().gunbtnTabs[static_cast<std::size_t>(GunCategory::AssaultRifle)]->ActiveSelf());
    EXPECT_EQ(ShownModel(), "Carbine");
    ASSERT_TRUE(Press("GunPickScarL"));
    EXPECT_EQ(ShownModel(), "ScarL");
    ASSERT_TRUE(Press("GunTabSniper"));
    EXPECT_EQ(ShownModel(), "Sniper");
    EXPECT_EQ(View().gunName->GetText(), "Sniper");
    EXPECT_FALSE(View().gunPickBtns[static_cast<std::size_t>(GunNames::Sniper)]->IsInteractable());
    ASSERT_TRUE(Press("BtnGunRight"));
    EXPECT_EQ(ShownGun(), static_cast<int>(GunNames::HMG));
    EXPECT_FALSE(View().gunCatPickers[static_cast<std::size_t>(GunCategory::HMG)]->IsInteractable());
}

TEST_F(GunPanel, SelectingAnOwnedGunStoresItAndOpensTheWayOn) {
    MarkGunOwned(SavedPrefs(), GunNames::Revolver);
    Start();
    EXPECT_TRUE(View().GunNextbtn->ActiveSelf()) << "the selected Pistol goes on at once";
    EXPECT_FALSE(View().SelectGunBtn->IsInteractable());
    menu.Control().OnGunSelector(static_cast<int>(GunNames::Revolver));
    EXPECT_FALSE(View().GunNextbtn->ActiveSelf()) << "a gun only looked at is not taken on";
    ASSERT_TRUE(Press("BtnSelectGun"));
    EXPECT_EQ(SavedPrefs().GetInt(pk::pk_GunNo), 1);
    EXPECT_TRUE(View().GunNextbtn->ActiveSelf());
    EXPECT_EQ(View().SelectGunBtn->Owner().GetComponentInChildren<engine::Text>()->GetText(), "SELECTED");

    // A gun not owned cannot be selected, even by a stray call.
    menu.Control().OnGunSelector(static_cast<int>(GunNames::Sniper));
    EXPECT_FALSE(View().SelectGunBtn->Owner().ActiveSelf());
    menu.Control().SelectGun();
    EXPECT_EQ(SavedPrefs().GetInt(pk::pk_GunNo), 1);
}

// The Revolver's three-video card stands where NEXT would, so it shows on the Revolver's own page only, and not
// once the Revolver is owned.
TEST_F(GunPanel, TheRevolversVideoTrioShowsOnItsOwnPageOnly) {
    Start();
    const engine::GameObject* trio =
        menu.Control().Owner().GetComponent<MenuRewardedButtons>()->GunTrioRewarededBtns.at(0).card;
    struct Step {
        GunNames gun;
        bool shown;
    };
    for (const Step step :
         {Step{GunNames::Pistol, false}, Step{GunNames::Revolver, true}, Step{GunNames::Blaster, false}}) {
        menu.Control().OnGunSelector(static_cast<int>(step.gun));
        EXPECT_EQ(trio->ActiveInHierarchy(), step.shown) << ToString(step.gun);
    }
    MarkGunOwned(SavedPrefs(), GunNames::Revolver);
    menu.Control().OnGunSelector(static_cast<int>(GunNames::Revolver));
    EXPECT_FALSE(trio->ActiveInHierarchy());
    EXPECT_TRUE(View().GunNextbtn->ActiveInHierarchy() || View().SelectGunBtn->Owner().ActiveInHierarchy());
}

// A level sends the player here with the gun it suggests, or -1 for none: then the gun in hand is shown.
TEST_F(GunPanel, ComingBackFromALevelShowsTheSuggestedGunOrElseTheSelectedOne) {
    struct Case {
        int suggested;
        int shown;
    };
    for (const Case c : {Case{-1, 1}, Case{4, 4}, Case{10, 1}}) {
        SCOPED_TRACE(c.suggested);
        MenuHarness fresh;
        MarkGunOwned(SavedPrefs(), GunNames::Revolver);
        SavedPrefs().SetInt(pk::pk_GunNo, 1);
        MainMenuControl::toGunSelection = true;
        MainMenuAutonomous::GunToUnlock = c.suggested;
        ASSERT_TRUE(fresh.Start());
        EXPECT_TRUE(fresh.Shown("GunSelection"));
        EXPECT_EQ(InstanceOf<MainMenuAutonomous>()->currentSelected, c.shown);
        EXPECT_EQ(MainMenuAutonomous::GunToUnlock, -1);
        EXPECT_EQ(fresh.Control().gunNum, c.shown) << "the video counter is the shown gun's";
    }
}

TEST_F(GunPanel, UpgradesAreFreeStopAtTheTopShowInTheBarsAndSurviveARestart) {
    Start();
    const float damageBefore = View().damage.fill->FillAmount();
    ASSERT_TRUE(Press("BtnUpgradeDamage"));
    ASSERT_TRUE(Press("BtnUpgradeDamage"));
    ASSERT_TRUE(Press("BtnUpgradeRange"));
    EXPECT_EQ(SavedPrefs().GetInt(pk::GunDamageLevelKey(0)), 2);
    EXPECT_EQ(SavedPrefs().GetInt(pk::GunRangeLevelKey(0)), 1);
    EXPECT_EQ(SavedPrefs().GetInt(pk::pk_GameScore), 0);
    EXPECT_GT(View().damage.fill->FillAmount(), damageBefore);
    EXPECT_EQ(View().damage.value->GetText(), "30%") << "25% at 10 damage, 12 now";
    EXPECT_EQ(UpgradeLabel(0), "+ LV 4");

    // After a restart, which reads the data afresh, the next upgrade goes on from the stored level.
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    ASSERT_TRUE(menu.Reopen());
    menu.Control().onMainPlayBtn();
    EXPECT_EQ(View().damage.value->GetText(), "30%");
    for (int press = 0; press < 4; ++press) {
        menu.Control().OnGunSelectorSub(0);
        InstanceOf<MainMenuAutonomous>()->UpgradeDamage();
    }
    menu.Control().OnGunSelectorSub(0);
    EXPECT_EQ(SavedPrefs().GetInt(pk::GunDamageLevelKey(0)), 4);
    EXPECT_EQ(UpgradeLabel(0), "TOP");
    EXPECT_FALSE(View().upgradeBtns[0]->IsInteractable());
}

// Each gun's tracks come from its own keys, whichever gun is selected.
TEST_F(GunPanel, AGunShowsItsOwnUpgradesNotTheSelectedGuns) {
    MarkGunOwned(SavedPrefs(), GunNames::Revolver);
    SavedPrefs().SetInt(pk::GunRangeLevelKey(1), 3);
    SavedPrefs().SetInt(pk::GunDamageLevelKey(0), 4);
    Start();
    menu.Control().OnGunSelector(static_cast<int>(GunNames::Revolver));
    const GunSpecs& revolver = *GameData::Current().FindGun(GunNames::Revolver);
    EXPECT_EQ(revolver.range.rangeLevel, 3);
    EXPECT_EQ(revolver.damage.damageLevel, 0);
    EXPECT_EQ(UpgradeLabel(1), "+ LV 5");
    EXPECT_EQ(UpgradeLabel(0), "+ LV 2");
    InstanceOf<MainMenuAutonomous>()->UpgradeRange();
    EXPECT_EQ(SavedPrefs().GetInt(pk::GunRangeLevelKey(1)), 4);
    EXPECT_EQ(SavedPrefs().GetInt(pk::GunDamageLevelKey(0)), 4) << "the Pistol's keys are left alone";
}

TEST_F(GunPanel, AnUpgradedGunHitsHarderAndHoldsMoreInTheLevel) {
    Start();
    ASSERT_TRUE(Press("BtnUpgradeDamage"));
    ASSERT_TRUE(Press("BtnUpgradeDamage"));
    ASSERT_TRUE(Press("BtnUpgradeMagazine"));
    TopCanvas::gameMode = GameMode::C;
    TopCanvas::LevelIndex = 1;
    engine::LoadScene(GetBuildIndex(GameMap::SY));
    ASSERT_TRUE(menu.harness.RunUntil(
        [] {
            const PlayerController* player = InstanceOf<PlayerController>();
            return player != nullptr && player->CurrentGun() != nullptr;
        },
        10.0));
    // The gun reads its levels on its first frame in hand.
    menu.harness.Frames(2);
    const GunMechanics& pistol = *InstanceOf<PlayerController>()->CurrentGun();
    const GunSpecs& specs = *GameData::Current().FindGun(GunNames::Pistol);
    EXPECT_EQ(pistol.gun, GunNames::Pistol);
    EXPECT_EQ(pistol.Damage, specs.damage.DamageLevel[2]);
    EXPECT_EQ(pistol.MagazineBullets, specs.magazine.MagazineBulletsLevel[1]);
}

}  // namespace
}  // namespace game
