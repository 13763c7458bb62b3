/*
 * Runs the main menu as a player meets it and checks what each action leaves behind. A test builds
 * a MenuHarness, writes the saved values that the start-up should see, and then boots the menu. It
 * acts by pressing named buttons or by calling MainMenuControl directly, which skips panels that
 * are not under test. Results are read from the visible panels, the stored preferences, the active
 * scene and the TopCanvas statics, which carry the chosen mode, map and level from the menu into
 * the level scene.
 */
#include "game/menu/MainMenuControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuHarness.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/OfferAnimationType.h"
#include "game/core/Offers.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

int ActiveScene(MenuHarness& menu) { return menu.harness.Runtime().Scenes().ActiveSceneIndex(); }

// The named object must exist and have a Text beneath it, since neither lookup is checked before
// use.
std::string TextUnder(MenuHarness& menu, const std::string& name) {
    return menu.harness.Find(name)->GetComponentInChildren<engine::Text>()->GetText();
}

// The whole road a player takes: PLAY, the gun, NEXT, a mode, a level, and that level's map loads.
TEST(MainMenuControlTest, TheRoadFromPlayThroughGunAndModeStartsTheChosenLevel) {
    MenuHarness menu;
    // The value counts finished levels: with 2, levels 1 and 2 can be replayed, 3 is the next to
    // beat and 4 is locked.
    engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, 2);
    ASSERT_TRUE(menu.Start());
    EXPECT_TRUE(menu.Shown("MainMenuPanel"));
    ASSERT_TRUE(menu.Press("MainMenuPanel", "BtnPlay"));
    EXPECT_EQ(menu.harness.Find("GunName")->GetComponent<engine::Text>()->GetText(), "Pistol");
    ASSERT_TRUE(menu.Press("GunSelection", "BtnNext"));
    ASSERT_TRUE(menu.Press("ModeSelection", "ModeC"));
    ASSERT_TRUE(menu.Shown("LevelSelection"));
    EXPECT_FALSE(menu.Shown("ModeSelection"));

    auto button = [&](int level) {
        return menu.harness.Find("Level" + std::to_string(level))->GetComponent<engine::Button>();
    };
    EXPECT_TRUE(button(1)->IsInteractable()) << "a finished level can be played again";
    EXPECT_TRUE(button(3)->IsInteractable()) << "the next level to beat";
    EXPECT_FALSE(button(4)->IsInteractable()) << "beyond the next level everything is locked";

    ASSERT_TRUE(menu.Press("LevelSelection", "Level3"));
    const auto& levels = GameData::Current().catalogue.LevelsOf(GameMode::C);
    // Level buttons count from 1 and the catalogue list from 0, so Level3 is levels[2].
    const int scene = GetBuildIndex(levels[2].mapIndex);
    // Six seconds leaves room for the loading panel, which stays up for 3 s before the scene
    // changes.
    EXPECT_TRUE(menu.harness.RunUntil([&] { return ActiveScene(menu) == scene; }, 6.0));
    EXPECT_EQ(TopCanvas::gameMode.Get(), GameMode::C);
    EXPECT_EQ(TopCanvas::LevelIndex.Get(), 3);
}

// Each mode button does what its mode needs: its levels, today's bonus level, or the match panel.
TEST(MainMenuControlTest, EachModeLeadsWhereItsModeIsPlayed) {
    struct Case {
        GameMode mode;
        const char* button;
        const char* opens;
    };
    // GameMode::B is absent because its button starts a level directly instead of opening a panel;
    // the bonus test below covers it.
    for (const Case& c : {Case{GameMode::C, "ModeC", "LevelSelection"}, Case{GameMode::R, "ModeR", "LevelSelection"},
                          Case{GameMode::F, "ModeF", "LevelSelection"}, Case{GameMode::I, "ModeI", "LevelSelection"},
                          Case{GameMode::M, "ModeM", "MultiPlayerMatches"}}) {
        SCOPED_TRACE(c.button);
        MenuHarness menu;
        // Every mode open: all classic, rush and floating levels finished.
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, 99);
        prefs.SetInt(pk::pk_modeRushLevelsUnlocked, 99);
        prefs.SetInt(pk::pk_modeFloatLevelsUnlocked, 99);
        ASSERT_TRUE(menu.Start());
        // Direct calls go past the main and gun panels, so that the only press under test is the
        // one on the mode button.
        menu.Control().onMainPlayBtn();
        menu.Control().Main_To_Modes();
        ASSERT_TRUE(menu.Press("ModeSelection", c.button));
        EXPECT_TRUE(menu.Shown(c.opens));
        if (c.mode != GameMode::M) {
            EXPECT_EQ(TopCanvas::gameMode.Get(), c.mode);
            // The two lookups pin the number of buttons from both sides: for a list of 20 levels,
            // Level20 must exist and Level21 must not.
            const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(c.mode).size());
            EXPECT_NE(menu.harness.Find("Level" + std::to_string(count)), nullptr);
            EXPECT_EQ(menu.harness.Find("Level" + std::to_string(count + 1)), nullptr)
                << "no button of another mode's longer list is left";
        }
    }
}

TEST(MainMenuControlTest, BonusPlaysTheLevelOfTheStoredBonusDay) {
    struct Case {
        int day;
        int level;
    };
    // Day 3 of the week is the fourth bonus level; a stored day past the list wraps round it.
    const int count = 7;
    // The expected level is day % 7 + 1: day 6 gives level 7, day 7 gives level 1 and day 9 gives
    // level 3.
    for (const Case c : {Case{0, 1}, Case{3, 4}, Case{6, 7}, Case{count, 1}, Case{count + 2, 3}}) {
        SCOPED_TRACE(c.day);
        MenuHarness menu;
        ASSERT_TRUE(menu.Start());
        // The table above is built before the harness loads the data, so its count is a literal.
        // If the number of bonus levels changes, this stops the test before the wrapped days are
        // compared with wrong levels.
        ASSERT_EQ(static_cast<int>(GameData::Current().catalogue.bonusDictionaries.size()), count);
        // Stored once the menu is already up, so the day has to be picked up after the start-up
        // for the right level to load.
        engine::Preferences::Get().SetInt(pk::pk_bonusDay, c.day);
        menu.Control().Main_To_Modes();
        ASSERT_TRUE(menu.Press("ModeSelection", "ModeB"));
        const auto& level = GameData::Current().catalogue.bonusDictionaries[static_cast<std::size_t>(c.level - 1)];
        EXPECT_TRUE(menu.harness.RunUntil([&] { return ActiveScene(menu) == GetBuildIndex(level.mapIndex); }, 6.0));
        EXPECT_EQ(TopCanvas::gameMode.Get(), GameMode::B);
        EXPECT_EQ(TopCanvas::LevelIndex.Get(), c.level);
    }
}

// What the back key does on each screen, and where it leaves the player.
TEST(MainMenuControlTest, TheBackKeyOpensAndClosesTheExitPanelAndOverlaysOnly) {
    // setUp is a plain function pointer, so its lambdas can capture nothing and reach the menu
    // only through their argument. exitPanel tells whether the exit panel is still open after the
    // last press.
    struct Case {
        const char* name;
        void (*setUp)(MainMenuControl&);
        int presses;
        const char* shown;
        bool exitPanel;
    };
    const Case cases[] = {
        {"main opens the exit panel", [](MainMenuControl&) {}, 1, "ExitPanel", true},
        {"a second press cancels it", [](MainMenuControl&) {}, 2, "MainMenuPanel", false},
        {"guns ignore it", [](MainMenuControl& c) { c.onMainPlayBtn(); }, 1, "GunSelection", false},
        {"levels ignore it",
         [](MainMenuControl& c) {
             c.onMainPlayBtn();
             c.Main_To_Modes();
             c.SelectMode(GameMode::C);
         },
         1, "LevelSelection", false},
        {"settings close back to levels",
         [](MainMenuControl& c) {
             c.onMainPlayBtn();
             c.Main_To_Modes();
             c.SelectMode(GameMode::C);
             c.Setting();
         },
         1, "LevelSelection", false},
        {"the wheel closes back to main", [](MainMenuControl& c) { c.SpinButton(); }, 1, "MainMenuPanel", false},
        {"daily rewards close back to main", [](MainMenuControl& c) { c.EventDailyRewardsPanelAuto(false); }, 1,
         "MainMenuPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuHarness menu;
        ASSERT_TRUE(menu.Start());
        c.setUp(menu.Control());
        // Whatever setUp opened gets a frame of its own before the key arrives.
        menu.harness.Frame();
        // Each pass is a full press and release, so two presses count as two separate key strokes:
        // the first opens the exit panel and the second cancels it.
        for (int i = 0; i < c.presses; ++i) {
            menu.PressBackKey();
        }
        EXPECT_TRUE(menu.Shown(c.shown));
        EXPECT_EQ(static_cast<bool>(menu.Control().ExitPanelInstance), c.exitPanel);
        // Checked in every case, not just those that open these overlays, so a back key that
        // opened one by mistake would fail too.
        EXPECT_FALSE(menu.Control().settingPanelInstance);
        EXPECT_FALSE(menu.Shown("DailyRewardsPanel"));
        // The main panel must be visible exactly when it is the expected one. This also means that
        // it is hidden while the exit panel is up.
        EXPECT_EQ(menu.Shown("MainMenuPanel"), std::string(c.shown) == "MainMenuPanel") << "one main panel at a time";
    }
}

TEST(MainMenuControlTest, QuittingOnTheExitPanelEndsTheGame) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    menu.Control().ExitButton();
    ASSERT_TRUE(menu.Press("ExitPanel", "BtnQuit"));
    // Quitting is recorded as a request with an exit status, which lets the test process live on
    // to read both.
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(engine::Application::ExitStatus(), 0);
}

// A level's return flag opens its panel at the next menu start only; the start after it is the main panel.
TEST(MainMenuControlTest, AReturnFlagFromALevelIsUsedOnce) {
    struct Case {
        engine::ProcessStatic<bool>* flag;
        const char* opens;
    };
    for (const Case& c : {Case{&MainMenuControlStatics::toLevelSelection, "LevelSelection"},
                          Case{&MainMenuControlStatics::toModeSelection, "ModeSelection"},
                          Case{&MainMenuControlStatics::toGunSelection, "GunSelection"}}) {
        SCOPED_TRACE(c.opens);
        MenuHarness menu;
        ASSERT_TRUE(menu.Start());
        // The flag only says which panel to open; the level panel takes its mode from gameMode, so
        // the mode is set before the menu reopens.
        TopCanvas::gameMode = GameMode::R;
        *c.flag = true;
        ASSERT_TRUE(menu.Reopen());
        EXPECT_TRUE(menu.Shown(c.opens));
        EXPECT_FALSE(menu.Shown("MainMenuPanel"));
        // The menu clears the flag as it uses it, and the second Reopen below depends on that to
        // land on the main panel.
        EXPECT_FALSE(c.flag->Get());
        if (std::string(c.opens) == "LevelSelection") {
            // A find result of 0 means that the text starts with RUSH, not merely that it contains
            // it.
            EXPECT_EQ(TextUnder(menu, "LevelSelection").find("RUSH"), 0u) << "the levels of the mode played";
        }
        ASSERT_TRUE(menu.Reopen());
        EXPECT_TRUE(menu.Shown("MainMenuPanel"));
        EXPECT_FALSE(menu.Shown(c.opens));
    }
}

// The two flags work together: one opens the mode panel and the other puts the match panel up with
// it, so both must be visible at once.
TEST(MainMenuControlTest, AMatchLeftForItsPanelReopensModesWithTheMatchPanel) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    MainMenuControlStatics::toModeSelection = true;
    MainMenuControlStatics::toMultiPlayerMatches = true;
    ASSERT_TRUE(menu.Reopen());
    EXPECT_TRUE(menu.Shown("ModeSelection"));
    EXPECT_TRUE(menu.Shown("MultiPlayerMatches"));
    EXPECT_FALSE(MainMenuControlStatics::toMultiPlayerMatches.Get());
}

TEST(MainMenuControlTest, ALevelIsLoadedOnceHoweverOftenItIsAskedFor) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    TopCanvas::gameMap = GameMap::SR;
    EXPECT_TRUE(menu.Control().LoadLevel(1.0f));
    EXPECT_FALSE(menu.Control().LoadLevel(0.0f)) << "a second load while the first is on its way";
    // The pending load must still go to SR, so a level press in the meantime may not replace the
    // chosen map.
    menu.Control().OnClickLevel(1);
    EXPECT_EQ(TopCanvas::gameMap.Get(), GameMap::SR) << "a press during the load changes nothing";
    // After 1.5 s the menu must still be active. The wait below adds up to 4 s, 5.5 s in all,
    // which covers the 3 s of the loading panel.
    menu.harness.RunFor(1.5);
    EXPECT_EQ(ActiveScene(menu), GetBuildIndex(GameMap::MainMenu)) << "the loading panel is up for 3 s first";
    EXPECT_TRUE(menu.harness.RunUntil([&] { return ActiveScene(menu) == GetBuildIndex(GameMap::SR); }, 4.0));
}

TEST(MainMenuControlTest, NegativeCoinsShowAndAreStoredAsNone) {
    MenuHarness menu;
    engine::Preferences::Get().SetInt(pk::pk_GameScore, -5);
    ASSERT_TRUE(menu.Start());
    EXPECT_EQ(menu.harness.Find("CoinCount")->GetComponent<engine::Text>()->GetText(), "0");
    // Nothing but the start-up runs between the write and this check, so opening the menu is
    // enough to replace the stored -5.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), 0);
}

TEST(MainMenuControlTest, CoinsThatChangeInTheMenuCountToTheNewFigure) {
    MenuHarness menu;
    engine::Preferences::Get().SetInt(pk::pk_GameScore, 890);
    ASSERT_TRUE(menu.Start());
    const engine::Text* coins = menu.harness.Find("CoinCount")->GetComponent<engine::Text>();
    EXPECT_EQ(coins->GetText(), "890");
    engine::Preferences::Get().SetInt(pk::pk_GameScore, 1890);
    InstanceOf<MainMenuAutonomous>()->RefreshGameCoins();
    // Three frames in, the label must have left 890 without having jumped to 1890. The gap of 1000
    // coins leaves plenty of figures in between to catch.
    menu.harness.Frames(3);
    const int between = std::stoi(coins->GetText());
    EXPECT_GT(between, 890);
    EXPECT_LT(between, 1890);
    // The count must end on the exact sum within 3 s, neither short of it nor past it.
    menu.harness.RunFor(3.0);
    EXPECT_EQ(coins->GetText(), "1890");
}

TEST(MainMenuControlTest, TheStoreShowsOneTabAtATimeAndReturnsToThePanelItWasOpenedFrom) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    // The store is opened from the gun panel, so that going back to it cannot be confused with
    // falling back to the main panel.
    menu.Control().onMainPlayBtn();
    menu.Control().OpenStore(static_cast<int>(StoreTabs::tabBtnGuns));
    EXPECT_TRUE(menu.Shown("StorePanel"));
    EXPECT_FALSE(menu.Shown("GunSelection"));
    EXPECT_TRUE(menu.Shown("TabPage1"));
    EXPECT_FALSE(menu.Shown("TopBarExtras")) << "the store is left only by its own BACK";
    ASSERT_TRUE(menu.Press("StorePanel", "Tab2"));
    EXPECT_TRUE(menu.Shown("TabPage2"));
    EXPECT_FALSE(menu.Shown("TabPage1"));
    ASSERT_TRUE(menu.Press("StorePanel", "BtnBack"));
    EXPECT_FALSE(menu.Shown("StorePanel"));
    EXPECT_TRUE(menu.Shown("GunSelection"));
    EXPECT_TRUE(menu.Shown("TopBarExtras"));
}

TEST(MainMenuControlTest, TheMenuSceneOpenedWithoutTheStartUpGoesToIt) {
    MenuHarness menu;
    // Boots the menu scene itself, where Start() would go through Splash and wait for a finished
    // menu that never comes here.
    menu.harness.Boot(GetBuildIndex(GameMap::MainMenu));
    menu.harness.Frames(3);
    EXPECT_EQ(ActiveScene(menu), GetBuildIndex(GameMap::Splash));
    EXPECT_EQ(InstanceOf<MainMenuControl>(), nullptr);
}

// Back in the menu after a level: a coin bundle once coins were spent, otherwise the all-guns deal every fifth
// time; the back key closes the offer, not the menu.
TEST(MainMenuControlTest, OffersComeUpOnReturnsToTheMenuAndTheBackKeyClosesThem) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    EXPECT_FALSE(Offers::IsDisplayingOffer()) << "not at the start-up";
    std::string shown;
    for (int back = 1; back <= 10; ++back) {
        if (back == 7) {
            // Set before Reopen because the offer is chosen while the menu opens; it stands for
            // coins having been spent.
            TopCanvas::OfferCoinBundlesCounter = 1;
        }
        ASSERT_TRUE(menu.Reopen());
        const auto& up = Offers::displayed.Get();
        // Drops the first five characters of the template name and keeps the next four, which
        // gives AllG or Coin; a dash marks a return without an offer.
        shown += up.empty() ? "-" : std::string(OfferTemplateName(up.front()->kind)).substr(5, 4);
        shown += " ";
        if (!up.empty()) {
            menu.PressBackKey();
            // The offer gets a second to close, so that the next return starts with none on
            // display.
            menu.harness.RunFor(1.0);
            EXPECT_FALSE(Offers::IsDisplayingOffer());
            EXPECT_FALSE(menu.Control().ExitPanelInstance);
        }
    }
    // The deal comes on return 5 and the coin bundle on return 7. Return 10 is the fifth after the
    // deal yet stays empty, so the return that showed the coin bundle does not count towards the
    // next deal.
    EXPECT_EQ(shown, "- - - - AllG - Coin - - - ");
}

}  // namespace
}  // namespace game
