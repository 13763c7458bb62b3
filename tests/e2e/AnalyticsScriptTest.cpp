// The analytics file a real run leaves behind: a player's way from the start-up through the menu into level 12,
// a pause and a loss.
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

class AnalyticsScript : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();

    // Level 12 of the classic mode, unlocked, paused and resumed, then shot at until the gun is empty.
    Outcome PlayAndLoseLevel12(const std::string& options) {
        EXPECT_EQ(Sharpshot("prefs set modeClassicLevelsUnlocked int 11 --prefs " + prefs).exitCode, 0);
        std::string script =
            "press play\npress next\npress classic\ndrag 700 430 300 430\npress Level12\npress play\n"
            "key p\nexpect paused\npress resume\n";
        // More than the Pistol's bullets, so the level is lost for want of them; the presses stop with the loss.
        for (int shot = 0; shot < 60; ++shot) {
            script += "press BtnFireLeft\nwait 0.7\n";
        }
        const std::string file = (folder / "flow.txt").string();
        std::ofstream(file) << script;
        return Sharpshot(options + " --script " + file + " --prefs " + prefs);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        std::ifstream file(folder / "analytics.jsonl");
        const std::string field = "\"event\":\"";
        for (std::string line; std::getline(file, line);) {
            const std::size_t start = line.find(field);
            if (start == std::string::npos) {
                names.push_back("not an event: " + line);
                continue;
            }
            const std::size_t from = start + field.size();
            names.push_back(line.substr(from, line.find('"', from) - from));
        }
        return names;
    }
};

TEST_F(AnalyticsScript, ARunWritesTheStartUpTheMenuChoicesAndLevel12sStartPauseAndFailureInOrder) {
    const Outcome run = PlayAndLoseLevel12("--headless");
    ASSERT_NE(run.output.find("Level 12 lost: NBL"), std::string::npos) << run.output;
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"T1_Splash", "Mode_C", "Level_12", "Level_Start12",
                                                      "Level_Pause12", "Level_Fail12"}));
}

TEST_F(AnalyticsScript, SwitchedOffARunKeepsNoEvents) {
    const Outcome run = PlayAndLoseLevel12("--headless --no-analytics");
    ASSERT_NE(run.output.find("Level 12 lost: NBL"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Analytics are off"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
}

}  // namespace
