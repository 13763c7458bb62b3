#include "game/menu/MainMenuTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// The menu of a run that asked for the guided first run, on a fresh save.
class GuidedMenu : public ::testing::Test {
protected:
    void SetUp() override {
        TopCanvas::offerTutorialOnce = true;
        ASSERT_TRUE(menu.Start());
        ASSERT_TRUE(MainMenuAutonomousStatics::TutorialRound.Get());
    }
    MainMenuControl& Control() { return menu.Control(); }
    std::vector<engine::GameObject*> Hints() {
        const MainMenuControl& c = Control();
        return {c.PlayButtonTutorial, c.GunSelectTutorial, c.GunNextTutorial, c.ModeCursorTutorial, c.Level1Tutorial};
    }
    std::vector<engine::CanvasGroup*> Groups() {
        const MainMenuControl& c = Control();
        return {c.MainMenu_CanvasGroup, c.GunSelection_CanvasGroup, c.ModeSelection_CanvasGroup,
                InstanceOf<MainMenuTutorial>()->TopIconBar_CanvasGroup};
    }
    std::vector<engine::CanvasGroup*> RoadControls() {
        const MainMenuControl& c = Control();
        return {c.PlayBtn_CanvasGroup, c.SelectGunBtn_CanvasGroup, c.GunNextBtn_CanvasGroup, c.ClassicMode_CanvasGroup};
    }
    // The button is on screen and takes presses, its panel's groups allowing.
    bool Usable(const std::string& panel, const std::string& button) {
        for (const engine::Button* control : menu.harness.Find(panel)->GetComponentsInChildren<engine::Button>()) {
            if (control->Owner().Name() == button) {
                return control->Owner().ActiveInHierarchy() && control->IsInteractable();
            }
        }
        return false;
    }
    bool SkipShown() { return menu.Shown("BtnSkipTutorial"); }

    MenuHarness menu;
};

// Each step lights the hint of the next control, keeps that control usable and dims the rest of its panel.
TEST_F(GuidedMenu, EachStepPointsAtTheNextControlAndDimsTheRest) {
    EXPECT_TRUE(SkipShown());
    EXPECT_TRUE(Control().PlayButtonTutorial->ActiveSelf());
    EXPECT_FALSE(Usable("MainMenuPanel", "BtnDailyTasks"));
    EXPECT_FALSE(Usable("TopIconBar", "BtnSettings"));
    EXPECT_FLOAT_EQ(Control().MainMenu_CanvasGroup->Alpha(), 0.5f);

    ASSERT_TRUE(menu.Press("MainMenuPanel", "BtnPlay"));
    EXPECT_TRUE(Control().GunNextTutorial->ActiveSelf()) << "the default gun is selected already: NEXT leads on";
    EXPECT_FALSE(Control().GunSelectTutorial->ActiveSelf());
    EXPECT_FALSE(Usable("GunSelection", "BtnGunRight"));
    EXPECT_TRUE(Usable("GunSelection", "BtnNext"));

    ASSERT_TRUE(menu.Press("GunSelection", "BtnNext"));
    EXPECT_TRUE(Control().ModeCursorTutorial->ActiveSelf());
    EXPECT_TRUE(Usable("ModeSelection", "ModeC"));
    EXPECT_FALSE(Usable("ModeSelection", "ModeB"));
    EXPECT_FALSE(Usable("ModeSelection", "BtnBack"));

    ASSERT_TRUE(menu.Press("ModeSelection", "ModeC"));
    EXPECT_TRUE(Control().Level1Tutorial->ActiveSelf());
    EXPECT_TRUE(Usable("LevelSelection", "Level1"));
    EXPECT_FALSE(Usable("LevelSelection", "BtnUnlockAllLevels"));

    // The store stays shut and the menu stays as it was.
    Control().OpenStore(StoreTabs::tabBtnCoins);
    EXPECT_FALSE(menu.Shown("StorePanel"));
    EXPECT_TRUE(menu.Shown("LevelSelection"));
}

// Skipping at any step gives back the menu as it is without the tutorial, all at once, and for good.
TEST_F(GuidedMenu, SkipRestoresEveryGroupAndHidesEveryHint) {
    ASSERT_TRUE(menu.Press("MainMenuPanel", "BtnPlay"));
    ASSERT_TRUE(menu.Press("GunSelection", "BtnNext"));
    ASSERT_TRUE(menu.Press("ModeSelection", "ModeC"));
    ASSERT_TRUE(menu.harness.PressWhenReady(menu.harness.Find("BtnSkipTutorial"), "BtnSkipTutorial", 5.0));

    EXPECT_FALSE(TopCanvas::IsTutorialRunning());
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_TutorialComplete), 1);
    EXPECT_FALSE(SkipShown());
    for (engine::GameObject* hint : Hints()) {
        EXPECT_FALSE(hint->ActiveSelf()) << hint->Name();
    }
    for (engine::CanvasGroup* group : Groups()) {
        EXPECT_TRUE(group->Interactable()) << group->Owner().Name();
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << group->Owner().Name();
    }
    for (engine::CanvasGroup* road : RoadControls()) {
        EXPECT_FALSE(road->IgnoreParentGroups()) << road->Owner().Name();
    }
    EXPECT_TRUE(Usable("LevelSelection", "BtnUnlockAllLevels"));
    EXPECT_TRUE(Usable("LevelSelection", "BtnBack"));
    ASSERT_TRUE(menu.Press("LevelSelection", "BtnBack"));
    EXPECT_TRUE(Usable("ModeSelection", "ModeB"));
    EXPECT_TRUE(Usable("TopIconBar", "BtnStore"));

    ASSERT_TRUE(menu.Reopen());
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(Control().PlayButtonTutorial->ActiveSelf());
}

// Finishing level 1 through its done button asks the menu to open the wheel by itself: once, over the panel the
// menu opens on, not under it.
TEST(MainMenuTutorialWheel, TheWheelOpensByItselfOnceAfterTheFirstLevel) {
    MenuHarness menu;
    MainMenuAutonomousStatics::AutoPopupWOF = true;
    ASSERT_TRUE(menu.Start());
    EXPECT_TRUE(menu.harness.RunUntil([&menu] { return bool(menu.Control().FreeSpinPanelInstance); }, 2.0));
    EXPECT_FALSE(menu.Shown("MainMenuPanel"));
    EXPECT_FALSE(MainMenuAutonomousStatics::AutoPopupWOF.Get());
    menu.Control().BackSpinButton();
    ASSERT_TRUE(menu.Reopen());
    menu.harness.RunFor(1.0);
    EXPECT_FALSE(menu.Control().FreeSpinPanelInstance);
}

}  // namespace
}  // namespace game
