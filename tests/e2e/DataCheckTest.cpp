// The data check of the built executable, as CI runs it on the shipped data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

using e2e::Outcome;
using e2e::Sharpshot;

TEST(DataCheck, ShippedDataIsClean) {
    const Outcome check = Sharpshot("--check-data");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // Only the start of the line is compared, so the counts after the modes may change as data is
    // added.
    EXPECT_TRUE(check.output.starts_with("data: ok (6 modes, ")) << check.output;
}

// Three kinds of damage at once: JSON cut off in the middle, a file that is gone, and valid JSON
// with a value outside its list. All three lines must come from one run, so the check may not stop
// at the first problem.
TEST(DataCheck, EveryProblemOfAnotherFolderIsPrintedAndFailsTheCheck) {
    testsupport::TempDir folder;
    // Without the recursive option only the files directly in the folder are copied, not
    // subfolders such as levels. The check may therefore report more than the three lines looked
    // for below.
    fs::copy(SHARPSHOT_DATA_DIR, folder.Path());
    std::ofstream(folder / "guns.json") << R"({"guns": [)";
    fs::remove(folder / "texts.json");
    std::ofstream(folder / "services.json") << R"({"ads": {"loads": "sometimes"}})";

    const Outcome check = Sharpshot("--check-data --data " + folder.Path().string());
    EXPECT_EQ(check.exitCode, 1) << check.output;
    EXPECT_NE(check.output.find("guns.json: not valid JSON: "), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("texts.json: cannot read"), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("services.json: ads.loads must be fill, nofill, error or offline"), std::string::npos)
        << check.output;
    EXPECT_EQ(check.output.find("data: ok"), std::string::npos) << check.output;
}

// Files that would hang the check or overflow its stack: each is one line, and the check still ends failing.
TEST(DataCheck, ADeeplyNestedFileAPipeAndAnEndlessDeviceAreReportedNotRead) {
    testsupport::TempDir folder;
    fs::copy(SHARPSHOT_DATA_DIR, folder.Path(), fs::copy_options::recursive);
    // A second brace straight after the first is already bad JSON, yet the expected report is
    // about depth: nesting is judged before the text is parsed.
    std::ofstream(folder / "guns.json") << std::string(80'000, '{');
    fs::remove(folder / "texts.json");
    // The old file has to be removed first, since mkfifo fails on a path that exists. The
    // assertion ends the test there, as without the pipe it would prove nothing.
    ASSERT_EQ(mkfifo((folder / "texts.json").c_str(), 0600), 0);
    fs::remove(folder / "effects.json");
    fs::create_symlink("/dev/zero", folder / "effects.json");

    // The time limit turns a check that hangs on the pipe or the device into a failed test instead
    // of a stuck one.
    const Outcome check = e2e::SharpshotWithin(30, "--check-data --data " + folder.Path().string());
    EXPECT_EQ(check.exitCode, 1) << check.output;
    for (const char* problem : {"guns.json: nested deeper than 64 levels of objects and lists; not read",
                                "texts.json: not a regular file: ", "effects.json: not a regular file: "}) {
        EXPECT_NE(check.output.find(problem), std::string::npos) << problem << "\n" << check.output;
    }
}

TEST(DataCheck, TheGameStillStartsOnBrokenDataAndLogsWhatItLeftOut) {
    testsupport::TempDir folder;
    fs::create_directories(folder / "data");
    fs::copy(SHARPSHOT_DATA_DIR, folder / "data");
    // Two faults at different depths: a wrong type inside one entry, and a whole list replaced by
    // a number. Each must give its own warning.
    std::ofstream(folder / "data" / "levels.json") << R"({"classic": [{"template": 1}], "bonus": 7})";

    // One second is enough, because the splash scene loads at the very start. Unlike --check-data,
    // a normal start exits with 0 on the same kind of damage.
    const Outcome game = Sharpshot("--headless --seconds 1 --data " + (folder / "data").string() + " --prefs " +
                                   (folder / "prefs.db").string());
    EXPECT_EQ(game.exitCode, 0) << game.output;
    // Entries are counted from 1 in the message, so the first element of the list is entry 1.
    EXPECT_NE(
        game.output.find("warning: levels.json: classic entry 1: field \"template\": expected text, found number"),
        std::string::npos)
        << game.output;
    EXPECT_NE(game.output.find("warning: levels.json: field \"bonus\": expected a list, found number"),
              std::string::npos)
        << game.output;
    EXPECT_NE(game.output.find("Scene 0 (Splash) loaded"), std::string::npos) << game.output;
}

TEST(DataCheck, WithoutItsTextsRewardsAndEffectsTheBotStillWinsALevelThatPaysNothing) {
    const fs::path folder = fs::temp_directory_path() / "sharpshot-e2e-data-tuning";
    // The folder name is fixed, so a run that broke off earlier may have left its prefs.db here,
    // and the bot would then start from an old save.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::copy(SHARPSHOT_DATA_DIR, folder / "data", fs::copy_options::recursive);
    for (const char* name : {"texts.json", "rewards.json", "effects.json"}) {
        fs::remove(folder / "data" / name);
    }

    const Outcome game = Sharpshot("--headless --autoplay --mode C --level 1 --seed 7 --data " +
                                   (folder / "data").string() + " --prefs " + (folder / "prefs.db").string());
    // The folder can go before the expectations, since they read only the captured exit code and
    // output.
    fs::remove_all(folder);
    EXPECT_EQ(game.exitCode, 0) << game.output;
    for (const char* problem : {"texts.json: cannot read", "rewards.json: cannot read", "effects.json: cannot read"}) {
        EXPECT_NE(game.output.find(problem), std::string::npos) << problem << "\n" << game.output;
    }
    EXPECT_NE(game.output.find("RESULT mode=C level=1 outcome=won"), std::string::npos) << game.output;
    // With rewards.json gone the win itself must still count, but it adds no coins.
    EXPECT_NE(game.output.find("coins=+0 "), std::string::npos) << game.output;
}

}  // namespace
