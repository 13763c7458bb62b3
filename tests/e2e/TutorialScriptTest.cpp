// The guided first run as a player meets it: asked for with --tutorial on a fresh save, walked through the menu into
// level 1, and skipped at any step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

using e2e::Outcome;
using e2e::Sharpshot;

class Tutorial : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();

    Outcome Run(const std::string& lines, const std::string& options) {
        const std::string script = (folder / "flow.txt").string();
        std::ofstream(script) << lines;
        return Sharpshot("--headless " + options + " --script " + script + " --prefs " + prefs);
    }
    std::string Stored(const std::string& key) { return Sharpshot("prefs get " + key + " --prefs " + prefs).output; }
};

// Each panel points at the control that leads on, and only that control of the panel can be pressed; level 1 then
// shows the shooting lesson and its SKIP.
TEST_F(Tutorial, WalksFromTheMenuIntoLevelOneWithItsHints) {
    const Outcome run =
        Run("expect Press PLAY to start\n"
            "buttons\n"
            "press play\n"
            "expect Press NEXT\n"
            "press next\n"
            "expect Start with CLASSIC\n"
            "press classic\n"
            "expect Tap level 1 to begin\n"
            "buttons\n"
            "press Level1\n"
            "press play\n"
            "expect Drag to aim at a bottle\n"
            "buttons\n",
            "--tutorial");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 2: button \"SKIP TUTORIAL\" name=\"BtnSkipTutorial\" interactable=yes\n"));
    EXPECT_TRUE(Has(run, "SCRIPT 2: button \"PLAY\" name=\"BtnPlay\" interactable=yes\n")) << run.output;
    EXPECT_TRUE(Has(run, "name=\"BtnStore\" interactable=no\n")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 9: button \"1\" name=\"Level1\" interactable=yes\n")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 9: button \"2\" name=\"Level2\" interactable=no\n")) << run.output;
    EXPECT_TRUE(Has(run, "Scene 2 (SY) loaded")) << run.output;
    EXPECT_TRUE(Has(run, "SCRIPT 13: button \"SKIP TUTORIAL\" name=\"TutorialSkipBtn\" interactable=yes\n"))
        << run.output;
    EXPECT_NE(Stored("TutorialComplete"), "1\n") << "not finished yet";
}

// SKIP on any panel of the way, and in level 1, leaves a menu without hints where every panel can be used again,
// and the tutorial is over for good. Without --tutorial it never shows.
TEST_F(Tutorial, SkipAtAnyStepReturnsToTheNormalMenu) {
    struct Case {
        const char* at;
        const char* steps;
        const char* skip;
        const char* usable;
    };
    const std::vector<Case> cases = {
        {"main panel", "", "press skip tutorial\n", "name=\"BtnDailyTasks\" interactable=yes"},
        {"guns", "press play\n", "press skip tutorial\n", "name=\"BtnGunRight\" interactable=yes"},
        {"modes", "press play\npress next\n", "press skip tutorial\n", "name=\"BtnBack\" interactable=yes"},
        {"levels", "press play\npress next\npress classic\n", "press skip tutorial\n",
         "name=\"BtnUnlockAllLevels\" interactable=yes"},
        {"level 1", "press play\npress next\npress classic\npress Level1\npress play\n",
         "press TutorialSkipBtn\nkey p\npress home\nexpect classic levels\n",
         "name=\"BtnUnlockAllLevels\" interactable=yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::filesystem::remove(prefs);
        const Outcome run = Run(std::string(c.steps) + c.skip + "buttons\n", "--tutorial");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run, c.usable)) << run.output;
        EXPECT_FALSE(Has(run, "SKIP TUTORIAL")) << run.output;
        EXPECT_EQ(Stored("TutorialComplete"), "1\n");
    }
    const Outcome dormant = Run("expect play\nbuttons\n", "");
    ASSERT_EQ(dormant.exitCode, 0) << dormant.output;
    EXPECT_FALSE(Has(dormant, "SKIP TUTORIAL")) << dormant.output;
    EXPECT_TRUE(Has(dormant, "name=\"BtnDailyTasks\" interactable=yes")) << dormant.output;
}

// The bot walks the guided menu as a player would: level 1 with the gun already selected is played and won; a
// later level, or another gun, is refused as the tutorial refuses them a player.
TEST_F(Tutorial, TheBotWalksTheGuidedMenuAndIsRefusedWhatItKeepsBack) {
    struct Case {
        const char* ask;
        int exitCode;
        const char* line;
    };
    for (const Case& c : {Case{"--level 1", 0, "RESULT mode=C level=1 outcome=won stars=3"},
                          Case{"--level 2", 3, "REFUSED mode=C level=2 reason=locked"},
                          Case{"--level 1 --gun Revolver", 3, "REFUSED mode=C level=1 reason=locked"}}) {
        SCOPED_TRACE(c.ask);
        std::filesystem::remove(prefs);
        const Outcome run =
            Sharpshot("--headless --tutorial --autoplay --mode C --seed 7 " + std::string(c.ask) + " --prefs " + prefs);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(Has(run, c.line)) << run.output;
    }
}

}  // namespace
