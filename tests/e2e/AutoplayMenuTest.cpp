// The bot reaching its level through the menu's own buttons, and refused what
// the menu refuses, on saves set up through the prefs command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

using e2e::Outcome;
using e2e::Sharpshot;

class AutoplayMenu : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();

    void Store(const std::string& key, int value) {
        ASSERT_EQ(Sharpshot("prefs set " + key + " int " + std::to_string(value) + " --prefs " + prefs).exitCode, 0);
    }
    Outcome Bot(const std::string& arguments) {
        return Sharpshot("--headless --autoplay --seed 7 " + arguments + " --prefs " + prefs);
    }
};

// The game time of the "Scene <index>" line, or a negative number when there is none.
double SceneLoadedAt(const std::string& output, int index) {
    const std::regex line("Scene " + std::to_string(index) + " \\([A-Za-z]+\\) loaded at ([0-9.]+)s");
    std::smatch found;
    return std::regex_search(output, found, line) ? std::stod(found[1]) : -1.0;
}

int ShippedBonusLevels() {
    std::ifstream file(SHARPSHOT_DATA_DIR "/levels.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string packed = text.str();
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c) != 0; });
    const std::size_t begin = packed.find("\"bonus\":[");
    const std::size_t end = packed.find(']', begin);
    const std::string list = packed.substr(begin, end - begin);
    int count = 0;
    for (std::size_t at = list.find("\"template\""); at != std::string::npos; at = list.find("\"template\"", at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(AutoplayMenu, WhatAFreshSaveHasNotUnlockedIsRefusedWithoutPlaying) {
    struct Case {
        const char* arguments;
        const char* refusal;
    };
    for (const Case& asked : {
             Case{"--mode C --level 2", "REFUSED mode=C level=2 reason=locked\n"},
             Case{"--mode R --level 1", "REFUSED mode=R level=1 reason=locked\n"},
             Case{"--mode F --level 1", "REFUSED mode=F level=1 reason=locked\n"},
             Case{"--mode I --level 1", "REFUSED mode=I level=1 reason=locked\n"},
         }) {
        const Outcome run = Bot(asked.arguments);
        EXPECT_EQ(run.exitCode, 3) << asked.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(asked.refusal), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("RESULT "), std::string::npos) << run.output;
        EXPECT_LT(SceneLoadedAt(run.output, 2), 0.0) << "no level scene may open: " << run.output;
    }
}

TEST_F(AutoplayMenu, TheFirstClassicLevelIsReachedThroughTheMenuAndWon) {
    const Outcome run = Bot("--mode C --level 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("RESULT mode=C level=1 outcome=won stars=3 "), std::string::npos) << run.output;
    const double menu = SceneLoadedAt(run.output, 1);
    const double level = SceneLoadedAt(run.output, 2);
    ASSERT_GE(menu, 0.0) << run.output;
    // Presses, the level button's animation and the loading panel take a player some seconds.
    EXPECT_GE(level - menu, 4.0) << run.output;
}

TEST_F(AutoplayMenu, RushOpensOnceClassicIsFinished) {
    Store("modeClassicLevelsUnlocked", 40);
    const Outcome run = Bot("--mode R --level 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("RESULT mode=R level=1 outcome=won stars=3 "), std::string::npos) << run.output;
}

TEST_F(AutoplayMenu, TheBonusButtonPlaysTodaysBonusLevelWrappedOverTheList) {
    const int day = 3;
    Store("bonusDay", day);
    const Outcome run = Bot("--mode B");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int expected = day % ShippedBonusLevels() + 1;
    EXPECT_NE(run.output.find("RESULT mode=B level=" + std::to_string(expected) + " outcome=won stars=3 "),
              std::string::npos)
        << run.output;
}

// The match panel asks no fee yet, so a fresh save can play its match.
TEST_F(AutoplayMenu, AMatchIsPaidForFromTheMatchPanelWithoutALevelNumber) {
    const Outcome refused = Bot("--mode M --difficulty medium");
    EXPECT_EQ(refused.exitCode, 3) << refused.output;
    EXPECT_NE(refused.output.find("REFUSED mode=M level=1 reason=coins"), std::string::npos) << refused.output;

    // The medium fee is 600 and its pot twice that, by data/rewards.json.
    Store("GameScore", 100000);
    const Outcome run = Bot("--mode M --difficulty medium");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("RESULT mode=M level="), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" outcome=won stars=0 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" coins=+1200 "), std::string::npos) << run.output;
    EXPECT_EQ(Sharpshot("prefs get GameScore --prefs " + prefs).output, "100600\n");
}

// The gun panel sells the Revolver for 1,500 coins: the bot buys it there, selects it and plays with it.
TEST_F(AutoplayMenu, TheBotBuysTheGunItIsAskedForAndPlaysWithIt) {
    Store("GameScore", 1500);
    const Outcome run = Bot("--mode C --level 1 --gun Revolver");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex result("RESULT mode=C level=1 outcome=won stars=3 score=[0-9]+ coins=\\+([0-9]+) ");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, result)) << run.output;
    EXPECT_EQ(Sharpshot("prefs get GameScore --prefs " + prefs).output, found[1].str() + "\n");
    EXPECT_EQ(Sharpshot("prefs get 1 --prefs " + prefs).output, "1\n");
    EXPECT_EQ(Sharpshot("prefs get GunNo --prefs " + prefs).output, "1\n");
}

// A gun for sale that the coins cannot pay, a gun only classic progress opens and one never sold for coins are
// refused before any level.
TEST_F(AutoplayMenu, AGunTheSaveCannotHaveYetIsRefused) {
    for (const char* route : {"", "--direct "}) {
        for (const auto& [gun, reason] : {std::pair{"Revolver", "coins"}, {"HMG", "locked"}, {"PDR", "locked"}}) {
            const Outcome run = Bot(std::string(route) + "--mode C --level 1 --gun " + gun);
            EXPECT_EQ(run.exitCode, 3) << run.output;
            EXPECT_NE(run.output.find(std::string("REFUSED mode=C level=1 reason=") + reason + "\n"), std::string::npos)
                << route << gun << "\n"
                << run.output;
            EXPECT_LT(SceneLoadedAt(run.output, 2), 0.0) << "no level scene may open: " << run.output;
        }
    }
    EXPECT_NE(Sharpshot("prefs get 1 --prefs " + prefs).output, "1\n") << "nothing was bought";
}

TEST_F(AutoplayMenu, DirectStartsALockedLevelAtOnce) {
    const Outcome run = Bot("--direct --mode C --level 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("RESULT mode=C level=2 outcome=won stars=3 "), std::string::npos) << run.output;
    EXPECT_NEAR(SceneLoadedAt(run.output, 2) - SceneLoadedAt(run.output, 1), 0.0, 0.1) << run.output;
}

}  // namespace
