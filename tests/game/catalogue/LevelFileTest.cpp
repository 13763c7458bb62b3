/*
 * Checks the shipped level data and the parser behind it. The first two tests load the shipped
 * folder through GameData::Load and then look the levels up in LoadedLevelFiles(), so what they
 * check depends on that load having run first. The BrokenLevelFile fixture works on a temporary
 * copy, where one level file at a time is spoiled and put back. The remaining tests hand JSON text
 * straight to ParseLevelFile and compare the returned optional with the problems it collected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>

#include "SceneHarness.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kShippedData = SHARPSHOT_DATA_DIR;

// The best a counted target can score: the tag table's points, or a paper target's best ring.
int BestScore(const TargetPlan& target) {
    switch (target.kind) {
        case TargetKind::Bottle:
        case TargetKind::Coin:
        case TargetKind::Fruit:
            return 10;
        case TargetKind::Star:
        case TargetKind::GiftBox:
            return 15;
        case TargetKind::CoinPouch:
            return 20;
        case TargetKind::PiggyBank:
            return 30;
        case TargetKind::PaperTarget: {
            int best = 0;
            // An empty ring list means the standard board, so such a target counts with its best
            // standard ring instead of 0.
            for (const RingPlan& ring : target.rings.empty() ? StandardRings() : target.rings) {
                best = std::max(best, ring.score);
            }
            return best;
        }
        // These two fall through to 0, so they add nothing to the points a level can offer even
        // when they are flagged as counted.
        case TargetKind::Explosive:
        case TargetKind::Hostage:
            break;
    }
    return 0;
}

TEST(LevelFile, EveryShippedLevelLoadsAndItsThreeStarsCanBeReached) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    const GameData data = GameData::Load(kShippedData, problems);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list here.
    EXPECT_TRUE(problems.Empty()) << problems.Lines().front();
    // The loop goes over pointers to the lists, not copies, because the address is compared
    // further down to recognise the match list.
    for (const auto* levels :
         {&data.catalogue.modeDictionaries, &data.catalogue.bonusDictionaries, &data.catalogue.multiPlayerDictionaries,
          &data.catalogue.FloatingDictionaries, &data.catalogue.infiniteDictionaries}) {
        for (const ModeDictionary& entry : *levels) {
            SCOPED_TRACE(entry.modeLevelName);
            const auto found = LoadedLevelFiles().find(entry.modeLevelName);
            // The iterator is dereferenced next, so a missing level has to end the test here; an
            // EXPECT would carry on with end().
            ASSERT_NE(found, LoadedLevelFiles().end());
            const LevelFileData& level = found->second;
            EXPECT_GT(level.par_score, 0);
            // par_score is the one-star mark and total_score the three-star mark, so they may be
            // equal but not the other way round.
            EXPECT_LE(level.par_score, level.total_score);
            // Endless levels stand their targets up again, so only the others must hold their points at once. A
            // match is decided by the duel: its stars stay out of reach so that no score ends it early.
            const bool match = levels == &data.catalogue.multiPlayerDictionaries;
            if (match) {
                // Two sides times five rounds times 10 points is 100, so a par_score of 100 fails
                // and 101 passes.
                EXPECT_GT(level.par_score, 2 * 5 * 10) << "both sides' best five rounds must stay below one star";
            } else if (!level.InfinityTargets) {
                // Adds up the counted targets of a level. Two bottles and a star give 10 + 10 + 15
                // = 35, which supports a total_score of up to 35.
                int best = 0;
                for (const TargetPlan& target : level.targets) {
                    best += target.isTargetHealth ? BestScore(target) : 0;
                }
                // Targets that ride on a prop are kept in the prop's own list, not in
                // level.targets. Leaving this loop out would make levels with loaded props look
                // short of points.
                for (const PropPlan& prop : level.props) {
                    for (const TargetPlan& target : prop.targets) {
                        best += target.isTargetHealth ? BestScore(target) : 0;
                    }
                }
                EXPECT_GE(best, level.total_score);
            }
        }
    }
}

// The rival's shot at a score is drawn at one of that score's aim points, so every point must lie on the ring it
// scores, on the level's own board, or a 9 would show as a hole in the 7 ring.
TEST(LevelFile, EveryMatchLevelsAimPointsLieOnTheRingTheyScore) {
    testsupport::SceneHarness harness;
    engine::DataProblems problems;
    const GameData data = GameData::Load(kShippedData, problems);
    ASSERT_FALSE(data.catalogue.multiPlayerDictionaries.empty());
    for (const ModeDictionary& entry : data.catalogue.multiPlayerDictionaries) {
        SCOPED_TRACE(entry.modeLevelName);
        const LevelFileData& level = LoadedLevelFiles().at(entry.modeLevelName);
        const auto board = std::find_if(level.targets.begin(), level.targets.end(), [](const TargetPlan& target) {
            return target.kind == TargetKind::PaperTarget;
        });
        // The board is read through this iterator below, so a match level without a paper target
        // stops the test here.
        ASSERT_NE(board, level.targets.end());
        const std::vector<RingPlan> rings = board->rings.empty() ? StandardRings() : board->rings;
        // The file gives yaw in degrees while sin and cos take radians. A yaw of 0 makes the board
        // face (0, 0, 1) and a yaw of 90 makes it face (1, 0, 0).
        const float yaw = board->yaw * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
        // Group 0 holds the points for a 6 and group 4 those for a 10. With another number of
        // groups, the score worked out from the index below would mean nothing.
        ASSERT_EQ(level.hitPositions.size(), 5u);
        for (std::size_t group = 0; group < level.hitPositions.size(); ++group) {
            const int score = 6 + static_cast<int>(group);
            for (const engine::Vector3& point : level.hitPositions[group]) {
                const engine::Vector3 off = point - board->position;
                // Takes away the part of the offset that points along the board's normal, leaving
                // the distance across its face. A point slightly in front of the board is thus
                // measured as if it lay on it. This needs facing to have length 1, which sin and
                // cos of the same angle give.
                const engine::Vector3 across = off - facing * engine::Vector3::Dot(off, facing);
                // Ring radii are given for an unscaled board. On a board of scale 2, a point 0.3
                // from the centre is compared as 0.15.
                const float distance = across.Length() / board->scale;
                // Takes the first ring wide enough to hold the point, which is the scoring ring
                // only while the rings are listed from the smallest radius outwards. A point
                // exactly on an edge belongs to the inner ring.
                const auto ring =
                    std::find_if(rings.begin(), rings.end(), [&](const RingPlan& r) { return distance <= r.radius; });
                ASSERT_NE(ring, rings.end()) << "a " << score << " aimed off the board";
                EXPECT_EQ(ring->score, score) << "at " << distance << " from the centre";
            }
        }
    }
}

// Gives a test its own copy of the shipped data, so that level files can be overwritten without
// touching the originals. The recursive copy brings the levels subfolder along, which Write needs
// to exist already.
class BrokenLevelFile : public ::testing::Test {
protected:
    BrokenLevelFile() { fs::copy(kShippedData, folder, fs::copy_options::recursive); }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next load. Opening it this way replaces the old content instead of
        // adding to it.
        std::ofstream(folder / "levels" / name) << text;
    }

    testsupport::SceneHarness harness;
    testsupport::TempDir temp;
    // Built from temp and therefore declared after it, since members are initialised in the order
    // of declaration. Both are ready when the constructor body copies the data.
    const fs::path folder = temp / "data";
};

TEST_F(BrokenLevelFile, ATruncatedOrWrongFileIsNamedAndOnlyThatLevelIsLeftOut) {
    struct Case {
        std::string file;
        std::string text;
        std::string problem;
    };
    // Three ways to be wrong: text cut off before its closing brace, valid JSON with a string
    // where a number belongs, and valid JSON whose outermost value is an array instead of an
    // object.
    const std::vector<Case> cases = {
        {"classic_03.json", R"({"par_score": 45, "total_score": 8)", "levels/classic_03.json: not valid JSON"},
        {"classic_04.json", R"({"par_score": "lots"})", "levels/classic_04.json: field \"par_score\""},
        {"bonus_01.json", R"([1, 2])", "levels/bonus_01.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = folder / "levels" / c.file;
        std::ifstream in(path);
        // The empty braces make the end-of-stream iterator, so the whole file is read. It is kept
        // to undo the damage after the case.
        const std::string good{std::istreambuf_iterator<char>(in), {}};
        in.close();
        Write(c.file, c.text);
        engine::DataProblems problems;
        GameData::Load(folder, problems);
        EXPECT_THAT(problems.Lines(), ::testing::Contains(HasSubstr(c.problem)));
        // Levels are keyed by file name without the five characters of ".json", so
        // "classic_03.json" is looked up as "classic_03".
        EXPECT_FALSE(LoadedLevelFiles().contains(c.file.substr(0, c.file.size() - 5)));
        EXPECT_TRUE(LoadedLevelFiles().contains("classic_01"));
        // Without putting the good text back, the next case would load a folder with two broken
        // levels.
        Write(c.file, good);
    }
}

// A level with water and two props: a boat given by its fields after the kind and position, and a second prop
// given by all its fields but the position.
std::string PropsLevel(const std::string& water, const std::string& boat, const std::string& turntable) {
    // The pieces are joined as raw text, so each caller has to mind the commas. A non-empty water
    // piece must end in one because "props" follows directly, and an empty piece works because the
    // hurdles already end in one. The boat and turntable pieces follow a comma and must not end in
    // one.
    return R"({"par_score": 5, "total_score": 10, "ExtraBullets": 5, "timeRemaining": 30,
        "InfinityTargets": false, "resurrectInWave": false, "ResetPlayerViewOnHit": false, "ShowSpiderCam": false,
        "player": {"position": [0, 0, 0], "yaw": 0}, "targets": [], "hurdles": [],)" +
           water + R"("props": [{"kind": "Boat", "position": [0, 0, 10], )" + boat + R"(}, {"position": [3, 0, 10], )" +
           turntable + "}]}";
}

TEST(LevelFile, PropsAndWaterAreReadAndEveryBadValueIsNamed) {
    const std::string water = R"("water": {"height": 0.1, "centre": [0, 10], "size": [8, 6], "swell": 0.1},)";
    const std::string boat =
        R"("floater": {"floatHeight": 0.4, "bounceDamp": 0.2, "buoyancyCentreOffset": [0, 0.1, 0]},
           "gunShip": {"pitch": 30}, "targets": [{"kind": "Bottle", "position": [0, 0.3, 0]}])";
    const std::string turntable = R"("kind": "Turntable", "orbit": {"centre": [3, 0, 10], "speed": 2})";
    {
        // The three good pieces are shown to parse together first. Each case below swaps or drops
        // one of them, so its problem comes from that piece.
        engine::DataProblems problems;
        const std::optional<LevelFileData> level = ParseLevelFile(
            engine::JsonValue::Parse(PropsLevel(water, boat, turntable), "good", problems), problems, "good");
        ASSERT_TRUE(level.has_value()) << problems.Lines().front();
        ASSERT_TRUE(level->water.has_value());
        EXPECT_FLOAT_EQ(level->water->swell, 0.1f);
        ASSERT_EQ(level->props.size(), 2u);
        const PropPlan& ship = level->props[0];
        // Both are optional parts of a prop, so they are asserted before being read through the
        // arrow.
        ASSERT_TRUE(ship.floater && ship.gunShip);
        EXPECT_FLOAT_EQ(ship.floater->floatHeight, 0.4f);
        EXPECT_FLOAT_EQ(ship.floater->buoyancyCentreOffset.y, 0.1f);
        EXPECT_FLOAT_EQ(ship.gunShip->pitch, 30.0f);
        EXPECT_EQ(ship.targets.size(), 1u);
        ASSERT_TRUE(level->props[1].orbit);
        EXPECT_FLOAT_EQ(level->props[1].orbit->speed, 2.0f);
    }
    struct Case {
        std::string water, boat, turntable, problem;
    };
    // Numbers are refused for their range as well as their type: a floatHeight of 0, a pitch of
    // 120 and a negative size all fail. Dropping the water leaves the boat's floater with nothing
    // to float on, a fault no single field shows. Props and targets are counted from 1 in the
    // messages.
    const std::vector<Case> cases = {
        {water, R"("floater": {"floatHeight": 0, "bounceDamp": 0.2})", turntable, "floater.floatHeight"},
        {water, R"("floater": {"floatHeight": 0.4, "bounceDamp": "soft"})", turntable, "floater.bounceDamp"},
        {"", boat, turntable, "floats but the level has no water"},
        {water, R"("gunShip": {"pitch": 120})", turntable, "gunShip.pitch"},
        {water, boat, R"("kind": "Turntable", "orbit": {"centre": [3, 0], "speed": 2})", "orbit.centre"},
        {water, boat, R"("kind": "Turntable", "orbit": {"speed": 2})", "orbit.centre"},
        {R"("water": {"height": 0.1, "centre": [0, 10], "size": [8, -6]},)", boat, turntable, "size"},
        {water, R"("targets": [{"kind": "Bottle"}])", turntable, "prop 1: target 1"},
        {water, boat, R"("kind": "Roundabout")", "kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        engine::DataProblems problems;
        const std::string text = PropsLevel(c.water, c.boat, c.turntable);
        const std::optional<LevelFileData> level =
            ParseLevelFile(engine::JsonValue::Parse(text, "bad", problems), problems, "levels/bad.json");
        // One bad value refuses the whole level, not just the prop it stands in.
        EXPECT_FALSE(level.has_value());
        EXPECT_THAT(problems.Lines(), ::testing::Contains(HasSubstr(c.problem)));
    }
}

TEST(LevelFile, AHurdleTakesTheColourItsEntryGivesAndAWrongOneIsNamed) {
    struct Case {
        std::string hurdle;
        std::optional<engine::Color> color;
        bool problem;
    };
    // A hurdle without a colour is valid and keeps an empty optional. "#ff0000" becomes 1, 0, 0
    // with the alpha filled in as 1, and a word that is no colour is reported.
    const Case cases[] = {
        {R"({"position": [0, 0.45, 6], "size": [0.9, 0.9, 0.6]})", std::nullopt, false},
        {R"({"position": [0, 0.45, 6], "size": [0.9, 0.9, 0.6], "color": "#ff0000"})", engine::Color{1, 0, 0, 1},
         false},
        {R"({"position": [0, 0.45, 6], "size": [0.9, 0.9, 0.6], "color": "hay"})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hurdle);
        engine::DataProblems problems;
        // A shipped level with the hurdle in its otherwise empty list.
        std::ifstream in(kShippedData / "levels" / "classic_01.json");
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string none = R"("hurdles": [])";
        // The search is for this exact spelling, spaces included. If the shipped file were laid
        // out differently, replace() would be given npos and throw, so the test stops here with a
        // clearer failure.
        ASSERT_NE(text.find(none), std::string::npos);
        text.replace(text.find(none), none.size(), R"("hurdles": [)" + c.hurdle + "]");
        const std::optional<LevelFileData> level =
            ParseLevelFile(engine::JsonValue::Parse(text, "test.json", problems), problems, "test.json");
        // This check can fail either way round, with a problem too many or one missing, so the
        // message has to cope with an empty list.
        EXPECT_EQ(!problems.Empty(), c.problem) << (problems.Empty() ? "" : problems.Lines().front());
        if (!c.problem) {
            ASSERT_TRUE(level.has_value());
            ASSERT_EQ(level->hurdles.size(), 1u);
            EXPECT_EQ(level->hurdles.front().color, c.color);
        }
    }
}

}  // namespace
}  // namespace game
