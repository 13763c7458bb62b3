/*
 * Writes a small data folder, runs it through the loaders and CheckLevelRules, and compares the
 * complete list of reported problems. The unchanged fixture reports nothing, so whatever a test
 * gets back comes from the level file or list entry it changed. Since whole lists are compared,
 * the wording and order of the messages count too. A change to the fixture that breaks a second
 * rule would show up as an extra line in the other tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"
#include "game/catalogue/LevelRules.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A level of one bottle in the middle of every map; `par` tells the fixture's levels apart.
const std::string kBottle = R"([{"kind": "Bottle", "position": [0, 1, 10]}])";

// Builds a level file's text with total_score fixed at 20. The targets and hurdles are complete
// JSON arrays, while more is pasted in behind the hurdles and so has to begin with a comma.
std::string Level(int par, const std::string& targets = kBottle, const std::string& hurdles = "[]",
                  const std::string& more = "") {
    return R"({"par_score": )" + std::to_string(par) + R"(, "total_score": 20, "ExtraBullets": 5,
        "timeRemaining": 30, "InfinityTargets": false, "resurrectInWave": false, "ResetPlayerViewOnHit": false,
        "ShowSpiderCam": false, "player": {"position": [0, 0, 0], "yaw": 0}, "targets": )" +
           targets + R"(, "hurdles": )" + hurdles + more + "}";
}

std::string Entry(const std::string& name, const std::string& map) {
    return R"({"template": ")" + name + R"(", "mapIndex": ")" + map + R"(", "bottlesRange": 0})";
}

// Repeats the map of c1 and the playArea numbers written out in Problems(), so the two have to be
// changed together.
const std::string kArea = "the play area of map SR (x -5 to 5, y 0 to 3, z 2 to 30)";

// A small data folder that keeps every rule: one level in each list, each map the same play area.
class LevelRules : public ::testing::Test {
protected:
    LevelRules() {
        fs::create_directories(folder / "levels");
        // Apart from these values the five levels are the same. Two equal values would make the
        // fixture itself break the rule against building one level twice.
        const int pars[] = {10, 11, 12, 13, 14};
        // These names must match the entries that Problems() puts in its lists, because the level
        // files are looked up by them.
        const char* names[] = {"c1", "b1", "m1", "f1", "i1"};
        for (int i = 0; i < 5; ++i) {
            WriteLevel(names[i], Level(pars[i]));
        }
    }

    void WriteLevel(const std::string& name, const std::string& text) const {
        std::ofstream(folder / "levels" / (name + ".json")) << text;
    }

    // Reads the lists and play areas, then the level files they name, and checks the rules.
    std::vector<std::string> Problems(const std::string& floating = Entry("f1", "TB")) const {
        // The floating text is pasted between the brackets of its list as it stands. An empty
        // string gives an empty list, and two entries need a comma between them.
        const std::string lists = R"({"classic": [)" + Entry("c1", "SR") + R"(], "bonus": [)" + Entry("b1", "SY") +
                                  R"(], "match": [)" + Entry("m1", "SR") + R"(], "floating": [)" + floating +
                                  R"(], "infinite": [)" + Entry("i1", "SY") + "]}";
        std::string maps = R"({"maps": [)";
        for (const char* map : {"SY", "SR", "TC", "TB"}) {
            // A comma goes in front of each map except the first. The std::string around "SY"
            // makes this compare the text; two plain char pointers would be compared by address.
            maps += std::string(map == std::string("SY") ? "" : ", ") + R"({"map": ")" + map +
                    R"(", "playArea": {"min": [-5, 0, 2], "max": [5, 3, 30]}})";
        }
        maps += "]}";
        engine::DataProblems problems;
        GameData data;
        LoadLevels(engine::JsonValue::Parse(lists, "levels.json", problems), problems, data);
        LoadMaps(engine::JsonValue::Parse(maps, "maps.json", problems), problems, data);
        // Needs the catalogue that LoadLevels filled, since that names the files to read. The rule
        // check comes last because it sets the levels against the lists and the play areas.
        LoadLevelFiles(folder / "levels", data.catalogue, problems);
        CheckLevelRules(data, problems);
        return problems.Lines();
    }

    testsupport::TempDir temp;
    // Uses temp, so it has to be declared after it.
    const fs::path folder = temp / "data";
};

TEST_F(LevelRules, TheFixtureKeepsEveryRule) { EXPECT_EQ(Problems(), std::vector<std::string>{}); }

TEST_F(LevelRules, EverythingALevelStandsUpLiesInItsMapsPlayArea) {
    struct Case {
        std::string level;
        std::vector<std::string> problems;
    };
    // Four groups that lie inside the area, with the outer array left open. The case that uses
    // this adds the fifth group and the closing bracket.
    const std::string aims = R"(, "hitPositions": [[[0, 1, 10]], [[0, 1, 10]], [[0, 1, 10]], [[0, 1, 10]], )";
    // The prop case traced: (0, 1, 1) doubled is (0, 2, 2), the quarter turn makes it (2, 2, 0),
    // and adding the prop's (4, 0, 10) gives (6, 2, 10). That is past x = 5, although the prop
    // itself stands inside, so the target alone is reported. Waypoints, hit groups and the points
    // in them are counted from 1.
    const Case cases[] = {
        // The corners of the box are still in it.
        {Level(10, R"([{"kind": "Bottle", "position": [5, 3, 30]}, {"kind": "Bottle", "position": [-5, 0, 2]}])"), {}},
        {Level(10, R"([{"kind": "Bottle", "position": [6, 1, 10]}])"),
         {"levels/c1.json: target 1: field \"position\": (6, 1, 10) lies outside " + kArea}},
        {Level(10, R"([{"kind": "Bottle", "position": [0, 1, 10], "waypoints": [[0, 1, 10], [0, 4.5, 10]]}])"),
         {"levels/c1.json: target 1: field \"waypoints\": point 2 at (0, 4.5, 10) lies outside " + kArea}},
        {Level(10, kBottle, R"([{"position": [0, 0.5, 1], "size": [1, 1, 0.2]}])"),
         {"levels/c1.json: hurdle 1: field \"position\": (0, 0.5, 1) lies outside " + kArea}},
        // What rides on a prop is turned and scaled with it: a quarter turn takes its +z to the level's +x.
        {Level(10, "[]", "[]", R"(, "props": [{"kind": "Turntable", "position": [4, 0, 10], "yaw": 90, "scale": 2,
                             "targets": [{"kind": "Bottle", "position": [0, 1, 1]}]}])"),
         {"levels/c1.json: prop 1: target 1: field \"position\": (6, 2, 10), given as (0, 1, 1) on the prop, lies "
          "outside " +
          kArea}},
        {Level(10, kBottle, "[]", R"(, "props": [{"kind": "Launcher", "position": [0, 0, 40]}])"),
         {"levels/c1.json: prop 1: field \"position\": (0, 0, 40) lies outside " + kArea}},
        {Level(10, kBottle, "[]", aims + R"([[0, 1, 10], [0, 1, -3]]])"),
         {"levels/c1.json: field \"hitPositions\": group 5 point 2 at (0, 1, -3) lies outside " + kArea}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Every case overwrites the same file, so nothing has to be put back in between.
        WriteLevel("c1", c.level);
        EXPECT_EQ(Problems(), c.problems);
    }
}

TEST_F(LevelRules, NoTwoLevelFilesBuildTheSameLevelHoweverTheyAreLaidOut) {
    // The file is compared with b1, whose par_score is also 11. The report is expected at the
    // infinite entry, with the bonus entry named as the one it repeats.
    const std::string same =
        "levels.json: infinite entry 1: field \"template\": levels/i1.json builds the same "
        "level as levels/b1.json (bonus entry 1)";
    struct Case {
        std::string infinite;
        std::vector<std::string> problems;
    };
    // The second case shows that the parsed content is compared, not the text. The third differs
    // from b1 by its bottle's shape alone, which is enough to make it a level of its own.
    const Case cases[] = {
        {Level(11), {same}},
        // On one line, with a default spelled out that the other leaves to the game.
        {R"({"par_score": 11, "total_score": 20, "ExtraBullets": 5, "timeRemaining": 30, "InfinityTargets": false,
             "resurrectInWave": false, "ResetPlayerViewOnHit": false, "ShowSpiderCam": false, "player":
             {"position": [0, 0, 0], "yaw": 0}, "targets": [{"kind": "Bottle", "position": [0, 1, 10],
             "hideOnStart": false}], "hurdles": []})",
         {same}},
        {Level(11, R"([{"kind": "Bottle", "position": [0, 1, 10], "shape": "Beer"}])"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.infinite);
        WriteLevel("i1", c.infinite);
        EXPECT_EQ(Problems(), c.problems);
    }
}

TEST_F(LevelRules, FloatingAndInfiniteListAsManyLevels) {
    const std::string unequal =
        "levels.json: field \"infinite\": lists 1 against the 2 of \"floating\"; the two modes "
        "ship as many levels each";
    // The list is about to name f2, so its file must exist. The value 15 is used by no other level
    // here, which keeps the rule against repeated levels quiet.
    WriteLevel("f2", Level(15));
    EXPECT_EQ(Problems(Entry("f1", "TB") + ", " + Entry("f2", "TB")), std::vector<std::string>{unequal});
    // An empty floating list breaks two rules at once: the mode has no level, and the infinite
    // list no longer matches it in length.
    const std::vector<std::string> none = {
        "levels.json: field \"floating\": lists no level, so the mode cannot be played",
        "levels.json: field \"infinite\": lists 1 against the 0 of \"floating\"; the two modes ship as many levels "
        "each"};
    EXPECT_EQ(Problems(""), none);
}

TEST_F(LevelRules, OneStarNeverNeedsMoreThanThree) {
    // Level() keeps the three-star mark at 20, so 25 puts one star above it. No other level uses
    // 25, so this is the one problem to expect.
    WriteLevel("c1", Level(25));
    EXPECT_EQ(Problems(), std::vector<std::string>{
                              "levels/c1.json: field \"par_score\": one star needs more than three stars (20)"});
}

}  // namespace
}  // namespace game
