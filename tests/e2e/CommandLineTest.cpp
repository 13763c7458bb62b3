// Whole-game runs of the built executable, as a player or a script would
// start it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SharpshotRun.h"
#include "TempDir.h"
#include "engine/render/ImageFile.h"

namespace {

using e2e::Outcome;
using e2e::Sharpshot;

class CommandLine : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();
};

TEST_F(CommandLine, HeadlessStartUpReachesTheMenuAndStoresTheDefaults) {
    const Outcome game = Sharpshot("--headless --seconds 9 --now 2030-01-02T03:04:05Z --prefs " + prefs);
    ASSERT_EQ(game.exitCode, 0) << game.output;
    EXPECT_NE(game.output.find("Scene 0 (Splash) loaded at 0.00s\n"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("Scene 1 (MainMenu) loaded at 7.50s\n"), std::string::npos) << game.output;

    const Outcome list = Sharpshot("prefs list --prefs " + prefs);
    EXPECT_EQ(list.exitCode, 0);
    // The daily tasks' first cycle starts with the first run, every task at nothing yet.
    std::string expected = "BGMVolume\tfloat\t1\n";
    for (const char* task : {"BottleNecks5", "BullseyeCenter3", "CoinsSpend5000", "PlayLevelSniper5",
                             "PlayLevelsMultiPlayer3", "PlayLevelsShootingRange3", "SpinWheelOfFortune3"}) {
        expected += "DTHPKey_" + std::string(task) + "\tint\t0\n";
    }
    // The gun videos a fresh save still needs: two for the ScarL, one for the Shotgun, three and four for the
    // Sniper and the PDR.
    expected += "Gun5\tint\t2\nGun6\tint\t1\nGun7\tint\t3\nGun9\tint\t4\n";
    // The ads' start-up counts the launch, so the next one is greeted by the app-open ad.
    expected += "Initapp\tint\t1\n";
    expected +=
        "SoundVolume\tfloat\t1\nTutorialComplete\tint\t1\ntheDebugTimePrefsKey\tstring\t00:00:00\n"
        "theLastTimePrefsKey\tstring\t2030:01:02:03:04:05\n";
    EXPECT_EQ(list.output, expected);
    EXPECT_TRUE(std::filesystem::exists(folder / "sharpshot.log"));
}

// Two levels in a row, as a player going on from the complete panel: the coins
// the result lines report are the coins the save file holds afterwards.
TEST_F(CommandLine, TheBotPlaysTwoLevelsThroughNextAndKeepsWhatTheyPaid) {
    const Outcome game = Sharpshot("--headless --autoplay --mode C --level 1 --count 2 --prefs " + prefs);
    ASSERT_EQ(game.exitCode, 0) << game.output;
    int paid = 0;
    int results = 0;
    std::size_t at = 0;
    while ((at = game.output.find("RESULT ", at)) != std::string::npos) {
        const std::size_t line = game.output.find('\n', at);
        const std::string result = game.output.substr(at, line - at);
        EXPECT_NE(result.find("outcome=won stars=3"), std::string::npos) << result;
        paid += std::stoi(result.substr(result.find("coins=+") + 7));
        ++results;
        at = line;
    }
    ASSERT_EQ(results, 2) << game.output;
    EXPECT_EQ(paid, 430 + 460);
    const std::size_t first = game.output.find("Scene 2 (SY) loaded");
    EXPECT_NE(game.output.find("Scene 2 (SY) loaded", first + 1), std::string::npos) << game.output;
    EXPECT_EQ(Sharpshot("prefs get GameScore --prefs " + prefs).output, std::to_string(paid) + "\n");
    EXPECT_EQ(Sharpshot("prefs get modeClassicLevelsUnlocked --prefs " + prefs).output, "2\n");
}

TEST_F(CommandLine, PrefsCommandsEditTheSaveStore) {
    EXPECT_EQ(Sharpshot("prefs set GameScore int 1500 --prefs " + prefs).exitCode, 0);
    EXPECT_EQ(Sharpshot("prefs set playerName string Ace --prefs " + prefs).exitCode, 0);
    EXPECT_EQ(Sharpshot("prefs get GameScore --prefs " + prefs).output, "1500\n");
    EXPECT_EQ(Sharpshot("--prefs " + prefs + " prefs delete GameScore").exitCode, 0);
    const Outcome missing = Sharpshot("prefs get GameScore --prefs " + prefs);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(Sharpshot("prefs list --prefs " + prefs).output, "playerName\tstring\tAce\n");

    for (const char* bad : {"prefs set GameScore int lots", "prefs set GameScore double 1", "prefs frobnicate",
                            "prefs set GameScore float"}) {
        EXPECT_EQ(Sharpshot(std::string(bad) + " --prefs " + prefs).exitCode, 2) << bad;
    }
}

// A value may start with a minus, and a value holding tabs or line breaks
// still lists as one line of three fields.
TEST_F(CommandLine, PrefsTakesAnyValueAndListsEachKeyOnOneLine) {
    EXPECT_EQ(Sharpshot("prefs set GameScore int -5 --prefs " + prefs).exitCode, 0);
    EXPECT_EQ(Sharpshot("prefs set BGMVolume float -0.5 --prefs " + prefs).exitCode, 0);
    EXPECT_EQ(Sharpshot("prefs set playerName string -Ace- --prefs " + prefs).exitCode, 0);
    EXPECT_EQ(Sharpshot("prefs get GameScore --prefs " + prefs).output, "-5\n");
    EXPECT_EQ(Sharpshot("prefs set OpponentName string \"$(printf 'Tab\\tNew\\nline\\\\')\" --prefs " + prefs).exitCode,
              0);
    EXPECT_EQ(Sharpshot("prefs list --prefs " + prefs).output,
              "BGMVolume\tfloat\t-0.5\nGameScore\tint\t-5\nOpponentName\tstring\tTab\\tNew\\nline\\\\\n"
              "playerName\tstring\t-Ace-\n");
}

TEST_F(CommandLine, ADamagedSaveFileIsKeptAsideAndTheGameStartsFresh) {
    std::ofstream(prefs) << "this is not a save file";
    const Outcome game = Sharpshot("--headless --seconds 1 --prefs " + prefs);
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_NE(game.output.find("damaged"), std::string::npos) << game.output;
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        keptAside |= entry.path().filename().string().starts_with("prefs.db.corrupt-");
    }
    EXPECT_TRUE(keptAside);
    EXPECT_EQ(Sharpshot("prefs get TutorialComplete --prefs " + prefs).output, "1\n");
}

TEST_F(CommandLine, AScreenshotOfTheStartUpShowsTheLoadingBarFilling) {
    const std::string picture = (folder / "start.png").string();
    const Outcome game = Sharpshot("--screenshot " + picture + " --at 6 --prefs " + prefs);
    if (game.output.find("No window") != std::string::npos || game.output.find("no OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no offscreen OpenGL here: " << game.output;
    }
    ASSERT_EQ(game.exitCode, 0) << game.output;
    const auto bitmap = engine::ImageFile::Load(picture);
    ASSERT_TRUE(bitmap.has_value());
    ASSERT_EQ(bitmap->width, 1280);
    ASSERT_EQ(bitmap->height, 720);
    // At 6 s the bar has been filling for 1.5 s of its 4: brass on its left,
    // the dark track on its right.
    auto channel = [&](int x, int y, int c) { return static_cast<int>(bitmap->Pixel(x, y)[c]); };
    const int barRow = 720 - 113;
    EXPECT_GT(channel(300, barRow, 0), 200);
    EXPECT_GT(channel(300, barRow, 1), 150);
    EXPECT_LT(channel(300, barRow, 2), 120);
    EXPECT_LT(channel(900, barRow, 0), 40);
}

TEST_F(CommandLine, AScreenshotIsTakenAtTheWindowSizeAsked) {
    const std::string picture = (folder / "large.png").string();
    const Outcome game = Sharpshot("--window 1920x1080 --screenshot " + picture + " --at 1 --prefs " + prefs);
    if (game.output.find("No window") != std::string::npos || game.output.find("no OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no offscreen OpenGL here: " << game.output;
    }
    ASSERT_EQ(game.exitCode, 0) << game.output;
    const auto bitmap = engine::ImageFile::Load(picture);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 1920);
    EXPECT_EQ(bitmap->height, 1080);
}

// A headless run's wall clock starts where --now puts it and moves with the frames, not with the machine: the
// level played just before midnight is stamped after it, though the whole run takes a fraction of a second.
TEST_F(CommandLine, TheWallClockStartsAtNowAndMovesWithTheFramesHeadless) {
    const Outcome game =
        Sharpshot("--headless --autoplay --direct --mode C --level 1 --now 2030-01-02T23:59:55+00:00 --prefs " + prefs);
    ASSERT_EQ(game.exitCode, 0) << game.output;
    std::ifstream file(folder / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find(R"({"time":"2030-01-02T23:59:55Z","event":"T1_Splash")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"({"time":"2030-01-03T00:00:02Z","event":"Level_Start1")"), std::string::npos) << events;
}

TEST_F(CommandLine, VersionHelpAndBadArguments) {
    const Outcome version = Sharpshot("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("Sharpshot ", 0), 0u);
    EXPECT_NE(Sharpshot("--help").output.find("--headless"), std::string::npos);
    for (const char* bad :
         {"--bogus", "--seconds", "--seconds soon", "--seed -3", "stray", "--headless --screenshot x.png",
          "--window 1920", "--window 0x720", "--window big", "--script", "--script flow.txt --autoplay",
          "--autoplay --mode M --difficulty impossible", "--now", "--now tomorrow", "--now 2030-02-30T00:00:00Z",
          "--level-report --autoplay", "--remote-url", "--ca-file"}) {
        const Outcome run = Sharpshot(bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << bad;
    }
}

}  // namespace
