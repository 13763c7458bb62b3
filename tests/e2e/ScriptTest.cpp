// UI scripts run by the built game: presses, keys and checks of what the screen shows, as an end-to-end test of
// a flow writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "SharpshotRun.h"
#include "TempDir.h"
#include "engine/render/ImageFile.h"

namespace {

using e2e::Outcome;
using e2e::Sharpshot;

class Script : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();

    // Runs `lines` as a script with `options`.
    Outcome Run(const std::string& lines, const std::string& options = "--headless") {
        const std::string script = (folder / "flow.txt").string();
        std::ofstream(script) << lines;
        return Sharpshot(options + " --script " + script + " --prefs " + prefs);
    }
};

// From the start-up through the menu's panels into classic level 1, past its instructions and into its pause panel.
TEST_F(Script, PressesItsWayFromTheMenuIntoALevelAndPausesIt) {
    const Outcome run =
        Run("# the menu's first classic level\n"
            "press play\n"
            "press next\n"
            "press classic\n"
            "press Level1\n"
            "expect your mission\n"
            "press play\n"
            "key p\n"
            "expect paused\n"
            "buttons\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (int line = 2; line <= 10; ++line) {
        EXPECT_TRUE(Has(run, "SCRIPT " + std::to_string(line) + ": ok\n")) << line << "\n" << run.output;
    }
    EXPECT_TRUE(Has(run, "Scene 2 (SY) loaded")) << run.output;
    EXPECT_TRUE(Has(run, "gamePaused")) << run.output;
    for (const char* button :
         {"\"RESUME\" name=\"BtnResume\"", "\"RESTART\" name=\"BtnRestart\"", "\"HOME\" name=\"BtnHome\""}) {
        EXPECT_TRUE(Has(run, "SCRIPT 10: button " + std::string(button) + " interactable=yes\n")) << button << "\n"
                                                                                                  << run.output;
    }
    // The pause panel covers the level's own controls.
    EXPECT_FALSE(Has(run, "name=\"BtnFireLeft\"")) << run.output;
}

// On a fresh save the level row offers the first level and keeps the second locked; dragging the row along
// scrolls it (the first level leaves the view, later ones come in) without pressing what it was grabbed by.
TEST_F(Script, AFreshSaveOffersOnlyTheFirstLevelAndTheRowScrollsByDrag) {
    const Outcome run =
        Run("press play\n"
            "press next\n"
            "press classic\n"
            "buttons\n"
            "drag 700 430 300 430\n"
            "buttons\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 4: button \"1\" name=\"Level1\" interactable=yes\n")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 4: button \"2\" name=\"Level2\" interactable=no\n")) << run.output;
    EXPECT_FALSE(Has(run, "SCRIPT 4: button \"7\"")) << run.output;
    EXPECT_FALSE(Has(run, "SCRIPT 6: button \"1\"")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 6: button \"7\" name=\"Level7\" interactable=no\n")) << run.output;
    EXPECT_FALSE(Has(run, "Scene 2 (SY) loaded")) << run.output;
}

// A player with the Revolver's price steps through the gun panel by its arrows and a category tab, buys the
// Revolver and selects it; the save keeps the gun, the charge and the choice.
TEST_F(Script, TheGunPanelSellsTheRevolverAndSelectsIt) {
    ASSERT_EQ(Sharpshot("prefs set GameScore int 1500 --prefs " + prefs).exitCode, 0);
    const Outcome run =
        Run("press play\n"
            "press >\n"
            "expect Bull .44\n"
            "press >\n"
            "expect Unlock After 10 level\n"
            "press <\n"
            "press <\n"
            "press sniper\n"
            "press handgun\n"
            "press Revolver\n"
            "press BtnBuyGun\n"
            "press select\n"
            "expect selected\n"
            "buttons\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 14: button \"NEXT\" name=\"BtnNext\" interactable=yes\n")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 14: button \"SELECTED\" name=\"BtnSelectGun\" interactable=no\n")) << run.output;
    for (const auto& [key, value] : {std::pair{"1", "1\n"}, {"GunNo", "1\n"}, {"GameScore", "0\n"}}) {
        EXPECT_EQ(Sharpshot(std::string("prefs get ") + key + " --prefs " + prefs).output, value) << key;
    }
}

// The wheel from the menu's own buttons: a spin, its claim once the wheel has stopped, and the way back out.
TEST_F(Script, TheWheelSpinsStopsAndPaysThroughItsOwnButtons) {
    const Outcome run = Run("press free spin\npress BtnSpin\npress BtnClaim\npress BtnBack\nexpect sharpshot\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Wheel of fortune: paid ")) << run.output;
}

TEST_F(Script, StopsAtTheFirstLineThatFailsAndExitsWithOne) {
    const Outcome missing = Run("press play\npress no such button\nbuttons\n");
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    // The game's log shares the output, so a log line may come between the two script lines.
    const std::size_t first = missing.output.find("SCRIPT 1: ok\n");
    const std::size_t second = missing.output.find("SCRIPT 2: FAILED no visible button \"no such button\" (visible: ");
    EXPECT_TRUE(first != std::string::npos && second != std::string::npos && first < second) << missing.output;
    EXPECT_FALSE(Has(missing, "SCRIPT 3")) << missing.output;

    // A line the runner cannot read stops the script before the game starts.
    const Outcome unreadable = Run("wait 1\nclick play\n");
    EXPECT_EQ(unreadable.exitCode, 1) << unreadable.output;
    EXPECT_TRUE(Has(unreadable, "SCRIPT 2: FAILED unknown command \"click\"")) << unreadable.output;
    EXPECT_FALSE(Has(unreadable, "SCRIPT 1: ok")) << unreadable.output;
    EXPECT_FALSE(Has(unreadable, "Scene 0")) << unreadable.output;

    // A game stopped by --seconds before the script is done has not run it.
    const Outcome cut = Run("wait 5\n", "--headless --seconds 1");
    EXPECT_EQ(cut.exitCode, 1) << cut.output;
    EXPECT_TRUE(Has(cut, "SCRIPT 1: FAILED the game stopped before this line was done")) << cut.output;

    const Outcome noFile = Sharpshot("--headless --script " + (folder / "absent.txt").string() + " --prefs " + prefs);
    EXPECT_EQ(noFile.exitCode, 1) << noFile.output;
    EXPECT_TRUE(Has(noFile, "cannot read the script")) << noFile.output;
}

// In a real window the store's coin trio plays its simulated video: closed early it counts for nothing; watched to
// the end of its countdown, it counts one on the bar and in the save.
TEST_F(Script, AStoreVideoCountsOnlyWhenWatchedToItsEnd) {
    const Outcome run =
        Run("press store\n"
            "press coins\n"
            "press BtnWatchCoinTrio\n"
            "wait 1\n"
            "press X\n"
            "expect 0/3\n"
            "wait 2\n"
            "press BtnWatchCoinTrio\n"
            "wait 7\n"
            "press X\n"
            "expect 1/3\n",
            "--window 640x360");
    if (Has(run, "No window") || Has(run, "no OpenGL")) {
        GTEST_SKIP() << "no offscreen OpenGL here: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Rewarded ad closed before its end: nothing is paid.")) << run.output;
    const Outcome counter = Sharpshot("prefs get StoreCoinTrio --prefs " + prefs);
    EXPECT_EQ(counter.output, "1\n");
}

TEST_F(Script, AShotSavesThePictureOfTheWindow) {
    const std::string picture = (folder / "start.png").string();
    const Outcome run = Run("wait 0.5\nshot " + picture + "\n", "--window 640x360");
    if (Has(run, "No window") || Has(run, "no OpenGL")) {
        GTEST_SKIP() << "no offscreen OpenGL here: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 2: ok\n")) << run.output;
    const auto bitmap = engine::ImageFile::Load(picture);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 640);
    EXPECT_EQ(bitmap->height, 360);
}

// A player with a game controller: its first touch shows the focus ring without pressing, A presses PLAY, and in the
// level the right stick turns the view off the targets so the right trigger's shot misses, Start pauses, B resumes
// (the controls are back), and on the pause panel the d-pad reaches HOME (left into the column of RESUME, RESTART
// and HOME, then down to its foot), whatever button the ring began on.
TEST_F(Script, AGamepadPlaysThroughTheMenuAndALevel) {
    const Outcome run =
        Run("expect free spin\n"
            "wait 1\n"
            "pad right\n"
            "pad a\n"
            "expect selected\n"
            "press next\n"
            "press classic\n"
            "press Level1\n"
            "expect your mission\n"
            "wait 1\n"
            "pad a\n"
            "pad a\n"
            "wait 1\n"
            "stick right 1 0 0.5\n"
            "pad rt\n"
            "expect miss\n"
            "pad start\n"
            "expect paused\n"
            "pad b\n"
            "wait 0.5\n"
            "buttons\n"
            "pad start\n"
            "expect paused\n"
            "wait 1\n"
            "pad left\n"
            "pad down\n"
            "pad down\n"
            "pad a\n"
            "wait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Gamepad 0 attached")) << run.output;
    EXPECT_TRUE(Has(run, "gamePaused")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 21: button \"FIRE\" name=\"BtnFireLeft\" interactable=yes\n")) << run.output;
    EXPECT_FALSE(Has(run, "SCRIPT 21: button \"RESUME\"")) << run.output;
    // HOME took the player back: the menu loaded once before the level and once after it.
    const std::size_t first = run.output.find("Scene 1 (MainMenu) loaded");
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene 1 (MainMenu) loaded", first + 1), std::string::npos) << run.output;
}

}  // namespace
