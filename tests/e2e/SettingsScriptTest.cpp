// The settings panel as a player uses it: what it changes must still hold, and be in force, the next time the
// game starts; and a full reset must leave the game exactly as a fresh install.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

using e2e::Has;
using e2e::Outcome;
using e2e::Sharpshot;

constexpr const char* kNow = "2026-12-26T10:00:00Z";

class SettingsScript : public ::testing::Test {
protected:
    testsupport::TempDir folder;

    Outcome Run(const std::string& prefs, const std::string& lines) {
        const std::string script = (folder / "flow.txt").string();
        std::ofstream(script) << lines;
        return Sharpshot(std::string("--headless --now ") + kNow + " --script " + script + " --prefs " + prefs);
    }
    std::string Path(const std::string& name) { return (folder / name).string(); }
    std::string List(const std::string& prefs) { return Sharpshot("prefs list --prefs " + prefs).output; }
};

// Every line but the one that holds the moment the day's cycle began, which a reset later in a run sets later.
std::string WithoutCycleStart(const std::string& list) {
    std::istringstream lines(list);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("theLastTimePrefsKey\t")) {
            kept += line + "\n";
        }
    }
    return kept;
}

TEST_F(SettingsScript, TheMusicVolumeAndTheGraphicsLevelAreKeptAndAppliedAtTheNextStart) {
    const std::string prefs = Path("prefs.db");
    const Outcome change = Run(prefs,
                               "press settings\n"
                               "press MusicDown\n"
                               "press MusicDown\n"
                               "press MusicDown\n"
                               "expect 70%\n"
                               "press GraphicsLow\n"
                               "press BtnBack\n"
                               "key escape\n");
    ASSERT_EQ(change.exitCode, 0) << change.output;
    EXPECT_TRUE(Has(change, "Graphics: high")) << "a fresh save starts at the highest level\n" << change.output;
    // Applied at once: the menu music follows the slider (its share of the mix is a fifth).
    EXPECT_TRUE(Has(change, "setvolume 0.14\n")) << change.output;
    const std::string saved = List(prefs);
    EXPECT_TRUE(Has({0, saved}, "BGMVolume\tfloat\t0.7\n")) << saved;
    EXPECT_TRUE(Has({0, saved}, "Graphics\tint\t0\n")) << saved;

    const Outcome again = Run(prefs,
                              "press settings\n"
                              "expect 70%\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(Has(again, "Graphics: low")) << again.output;
    EXPECT_TRUE(Has(again, "setvolume 0.14\n")) << again.output;
}

TEST_F(SettingsScript, AFullResetLeavesTheSaveOfAFreshInstallAndTheMenuAtLevelOne) {
    const std::string played = Path("played.db");
    ASSERT_EQ(Sharpshot("prefs set GameScore int 777 --prefs " + played).exitCode, 0);
    ASSERT_EQ(Sharpshot("prefs set modeClassicLevelsUnlocked int 6 --prefs " + played).exitCode, 0);
    ASSERT_EQ(Sharpshot("prefs set Graphics int 1 --prefs " + played).exitCode, 0);
    const Outcome reset = Run(played,
                              "press settings\n"
                              "press BtnResetAll\n"
                              "press BtnEraseAll\n"
                              "wait 10\n"
                              "press play\n"
                              "press next\n"
                              "press classic\n"
                              "buttons\n");
    ASSERT_EQ(reset.exitCode, 0) << reset.output;
    EXPECT_TRUE(Has(reset, "The game starts over as freshly installed")) << reset.output;
    EXPECT_TRUE(Has(reset, "SCRIPT 8: button \"1\" name=\"Level1\" interactable=yes\n")) << reset.output;
    EXPECT_TRUE(Has(reset, "SCRIPT 8: button \"2\" name=\"Level2\" interactable=no\n")) << reset.output;

    const std::string fresh = Path("fresh.db");
    const Outcome install = Run(fresh,
                                "press play\n"
                                "press next\n"
                                "press classic\n");
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const std::string afterReset = List(played);
    // No coins kept, as a fresh install has none: the key is not there at all.
    EXPECT_FALSE(Has({0, afterReset}, "GameScore\t")) << afterReset;
    EXPECT_EQ(WithoutCycleStart(afterReset), WithoutCycleStart(List(fresh)));
}

}  // namespace
