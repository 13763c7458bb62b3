// The difficulty report of the built executable over a data folder of a few levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

using e2e::Outcome;

// Compared whole with the report's first line; the tests then read rows by position in it, so
// column 5 is seconds, 8 is bot_shots and 10 is stars.
const std::string kHeader = "mode\tlevel\tmap\ttargets\tbullets\tseconds\tpar\ttotal\tbot_shots\tbot_seconds\tstars";

// std::getline gives no part after a final separator, so "a\nb\n" splits into two lines, and the
// newline that closes a report does not upset the line counts checked below.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// A copy of the shipped data whose level lists hold only the entries given, as levels.json writes them.
class LevelReport : public ::testing::Test {
protected:
    // Each test gets its own copy, so rewriting a level or the list never touches the shipped
    // data.
    LevelReport() { fs::copy(SHARPSHOT_DATA_DIR, data, fs::copy_options::recursive); }

    // `classic` holds bare entries that are put in brackets here, while `others` must bring whole
    // members with their keys. The temporary stream closes at the end of the statement, so the
    // list is on disk before the report starts.
    void ListLevels(const std::string& classic, const std::string& others) const {
        std::ofstream(data / "levels.json") << R"({"classic": [)" + classic + "], " + others + "}";
    }

    // Standard error is left out because the tests find rows by line index, and a stray message
    // among them would shift every row after it.
    Outcome Report() const { return e2e::SharpshotStandardOutput("--level-report --data " + data.string()); }

    testsupport::TempDir folder;
    // Must stay declared after `folder`: members are initialised in that order, and this path is
    // built from it.
    const fs::path data = folder / "data";
};

TEST_F(LevelReport, EveryListedLevelOfEveryModeIsOneRowOfWhatItGaveAndWhatTheBotNeeded) {
    ListLevels(R"({"template": "classic_01", "mapIndex": "SY", "bottlesRange": 0},
                  {"template": "classic_03", "mapIndex": "SR", "bottlesRange": 1})",
               R"("bonus": [{"template": "bonus_01", "mapIndex": "TC", "bottlesRange": 0}],
                  "match": [{"template": "match_01", "mapIndex": "SR", "bottlesRange": 0}],
                  "floating": [{"template": "floating_01", "mapIndex": "TB", "bottlesRange": 0}],
                  "infinite": [{"template": "infinite_01", "mapIndex": "SY", "bottlesRange": 0}])");
    const Outcome report = Report();
    EXPECT_EQ(report.exitCode, 0) << report.output;
    const std::vector<std::string> lines = Split(report.output, '\n');
    // The header and eight rows: the two classic entries count twice, as C and as R, and the other
    // four modes have one each.
    ASSERT_EQ(lines.size(), 9u) << report.output;
    EXPECT_EQ(lines[0], kHeader);

    // Rush plays the classic list against the clock; a match is won without stars, on its rival.
    const std::vector<std::vector<std::string>> levels = {{"C", "1", "SY", "0", "3"},  {"C", "2", "SR", "0", "3"},
                                                          {"R", "1", "SY", "30", "3"}, {"R", "2", "SR", "30", "3"},
                                                          {"B", "1", "TC", "0", "3"},  {"M", "1", "SR", "20", "0"},
                                                          {"F", "1", "TB", "0", "3"},  {"I", "1", "SY", "60", "3"}};
    // An expected row holds mode, level, map, seconds and stars, found in columns 0, 1, 2, 5 and
    // 10. The remaining columns are only checked for bounds here.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::vector<std::string>& expected = levels[i];
        SCOPED_TRACE(lines[i + 1]);
        const std::vector<std::string> row = Split(lines[i + 1], '\t');
        ASSERT_EQ(row.size(), 11u);
        EXPECT_EQ(row[0], expected[0]);
        EXPECT_EQ(row[1], expected[1]);
        EXPECT_EQ(row[2], expected[2]);
        EXPECT_EQ(row[5], expected[3]);
        EXPECT_EQ(row[10], expected[4]);
        const int targets = std::stoi(row[3]);
        const int bullets = std::stoi(row[4]);
        const int shots = std::stoi(row[8]);
        EXPECT_GT(targets, 0);
        EXPECT_GT(bullets, 0);
        EXPECT_GT(shots, 0);
        EXPECT_LE(std::stoi(row[6]), std::stoi(row[7])) << "par above total";
        EXPECT_GT(std::stod(row[9]), 0.0);
        // The modes left out, R, M and I, are those expected to have a time limit: 30, 20 and 60
        // seconds.
        if (expected[0] == "C" || expected[0] == "B" || expected[0] == "F") {
            // Where bullets are counted the bot cannot have fired more than it was given.
            EXPECT_LE(shots, bullets);
        }
    }
    // classic_01: five bottles, five spare bullets, 30 for one star and 50 for three.
    EXPECT_TRUE(lines[1].starts_with("C\t1\tSY\t5\t10\t0\t30\t50\t")) << lines[1];
}

TEST_F(LevelReport, ALevelTheBotCannotWinIsReportedWithoutStarsAndFailsTheRunWhichGoesOn) {
    // One star needs more than all of the level's five bottles can score.
    std::ifstream in(data / "levels" / "classic_01.json");
    std::string level{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // The lengths 15 and 17 are those of the searched texts, so each value is replaced whole. If a
    // text is absent, find returns npos and replace throws, which fails the test instead of
    // leaving the level winnable.
    level.replace(level.find("\"par_score\": 30"), 15, "\"par_score\": 60");
    level.replace(level.find("\"total_score\": 50"), 17, "\"total_score\": 100");
    std::ofstream(data / "levels" / "classic_01.json") << level;
    ListLevels(R"({"template": "classic_01", "mapIndex": "SY", "bottlesRange": 0},
                  {"template": "classic_02", "mapIndex": "SY", "bottlesRange": 0})",
               R"("bonus": [], "match": [], "floating": [], "infinite": [])");

    const Outcome report = Report();
    EXPECT_EQ(report.exitCode, 1) << report.output;
    const std::vector<std::string> lines = Split(report.output, '\n');
    // The header, two classic rows and two Rush rows, since the other lists are empty.
    ASSERT_EQ(lines.size(), 5u) << report.output;
    EXPECT_EQ(lines[0], kHeader);
    const char* expected[] = {"C\t1\tSY", "C\t2\tSY", "R\t1\tSY", "R\t2\tSY"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[i + 1]);
        EXPECT_TRUE(lines[i + 1].starts_with(expected[i]));
        // Even indexes are level 1 in both modes, built on the altered classic_01, and end without
        // stars; odd ones are the untouched classic_02 with three. The rows after the first show
        // that a lost level does not stop the run.
        EXPECT_TRUE(lines[i + 1].ends_with(i % 2 == 0 ? "\t0" : "\t3"));
    }
}

}  // namespace
