/*
 * Loads the game's data folder and checks both what it holds and how the loader reports faults.
 * The ShippedDataTest cases read the shipped folder as it is and hold it to rules about levels,
 * guns, texts and payouts. The BrokenDataTest cases work on a temporary copy: they spoil files in
 * it, load it, and compare the problem lines with the exact wording expected, while checking which
 * entries survive. The pieces of text they replace are literal excerpts of the shipped files, so
 * changing a value or even the spacing there can mean changing the tables here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "SceneHarness.h"
#include "TempDir.h"
#include "engine/data/DataProblems.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Tests read and copy from here but do not write to it; what they spoil is the copy made by
// BrokenDataTest.
const fs::path kShipped = SHARPSHOT_DATA_DIR;

TEST(ShippedDataTest, LoadsWithoutProblemsAndHoldsEveryModeGunAndLevelList) {
    engine::DataProblems problems;
    const GameData data = GameData::Load(kShipped, problems);
    // Comparing the whole list, and not just asking whether it is empty, makes a failure print the
    // problem lines themselves.
    EXPECT_EQ(problems.Lines(), std::vector<std::string>{});

    const PrefabManagerSO& c = data.catalogue;
    std::set<GameMap> maps;
    for (const ModeDictionary& level : c.modeDictionaries) {
        maps.insert(level.mapIndex);
        // A level entry that fails to load keeps its place with an empty name, so an empty name
        // here points to a bad entry.
        EXPECT_FALSE(level.modeLevelName.empty());
    }
    // Equality works both ways: the classic levels together must use all four maps and no other.
    EXPECT_EQ(maps, (std::set<GameMap>{GameMap::SY, GameMap::SR, GameMap::TC, GameMap::TB}));
    EXPECT_GE(c.modeDictionaries.size(), 10u);
    for (const auto* list :
         {&c.bonusDictionaries, &c.multiPlayerDictionaries, &c.FloatingDictionaries, &c.infiniteDictionaries}) {
        EXPECT_FALSE(list->empty());
    }
    // Must hold before the loop below, which uses the mode's enum value as an index into this
    // list.
    ASSERT_EQ(c.modeData.size(), 6u);
    for (const GameMode mode : {GameMode::R, GameMode::F, GameMode::I}) {
        EXPECT_GT(c.modeData[static_cast<std::size_t>(mode)].modeBuyPrice, 0);
    }
    // Goes through the enum and not the loaded list, so a gun added to the enum without an entry
    // in the data fails here.
    for (int gun = 0; gun < Count<GunNames>; ++gun) {
        EXPECT_NE(data.FindGun(static_cast<GunNames>(gun)), nullptr) << gun;
    }
    EXPECT_GE(data.bottleModels.size(), 8u);
    EXPECT_GE(data.texts.loadingTips.size(), 12u);
    EXPECT_FALSE(data.texts.FailureText(FailureType::HostageKilled).empty());
    for (int id = 0; id < Count<TextId>; ++id) {
        EXPECT_FALSE(data.texts.Caption(static_cast<TextId>(id)).empty()) << NameOf(static_cast<TextId>(id));
    }
    // More stars pay more, on every level.
    for (const int level : {1, 40}) {
        // A payout has a base and a part per level, so the order at a low level says little about
        // a high one. For example, 100 + 10 per level is less than 200 + 5 per level at level 1
        // (110 against 205) but more at level 40 (500 against 400).
        EXPECT_LT(data.rewards.stars[0].Total(level), data.rewards.stars[1].Total(level));
        EXPECT_LT(data.rewards.stars[1].Total(level), data.rewards.stars[2].Total(level));
    }
}

TEST(ShippedDataTest, GunsRunFromAWeakCheapPistolToAStrongSlowSniperAndAFastHmgWithABigMagazine) {
    engine::DataProblems problems;
    const GameData data = GameData::Load(kShipped, problems);
    const GunSpecs* pistol = data.FindGun(GunNames::Pistol);
    const GunSpecs* sniper = data.FindGun(GunNames::Sniper);
    const GunSpecs* hmg = data.FindGun(GunNames::HMG);
    // Stops the test on a missing gun, as the pointers are followed from here on.
    ASSERT_TRUE(pistol && sniper && hmg);
    EXPECT_LT(pistol->BuyRequirement, sniper->BuyRequirement);
    EXPECT_LT(pistol->damage.Damage, sniper->damage.Damage);
    EXPECT_LT(sniper->magazine.MagazineBullets, pistol->magazine.MagazineBullets);
    // A lower fireRate means faster firing, so the fast HMG has to come below the pistol and the
    // slow sniper above it.
    EXPECT_LT(hmg->handling.fireRate, pistol->handling.fireRate);
    EXPECT_LT(pistol->handling.fireRate, sniper->handling.fireRate);
    EXPECT_LT(pistol->handling.reloadTime, hmg->handling.reloadTime);
    EXPECT_GE(sniper->handling.zoom, 4.0f);
    for (const GunSpecs& gun : data.gunSpecs) {
        EXPECT_LE(gun.magazine.MagazineBullets, hmg->magazine.MagazineBullets) << gun.modelName;
        EXPECT_GT(gun.handling.zoom, 1.0f) << gun.modelName;
        EXPECT_LE(gun.handling.zoom, sniper->handling.zoom) << gun.modelName;
        // A gun starts at its first damage level: with levels 10, 11, 12, 13, 15 its Damage must
        // be 10. The two are checked together because a change to one alone would leave them
        // disagreeing.
        EXPECT_EQ(gun.damage.Damage, gun.damage.DamageLevel.front()) << gun.modelName;
    }
}

// The shipped folder with one file replaced.
class BrokenDataTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so each one starts from a complete, unspoiled copy.
    BrokenDataTest() {
        fs::create_directories(folder);
        // Entry by entry: the library's recursive copy refuses nested folders here.
        for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
            const fs::path target = folder / fs::relative(entry.path(), kShipped);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::copy_file(entry.path(), target);
            }
        }
    }

    // A file that cannot be opened reads as an empty string, which Replace then reports as text
    // not found.
    std::string Read(const std::string& name) const {
        std::ifstream in(folder / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, so it is closed and its text written out by the end of the
    // statement, before a load can read the file.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }
    // Changes the first match only, so `from` must hold enough of its surroundings to land on the
    // entry meant.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = Read(name);
        const std::size_t at = text.find(from);
        // Leaves Replace but not the calling test, which goes on with the file unchanged. The
        // table tests then stop at their own check that there is a problem at all.
        ASSERT_NE(at, std::string::npos) << from;
        Write(name, text.replace(at, from.size(), to));
    }
    // The classic list grows as levels are added; a fault in one entry must keep every one of them in place.
    static std::size_t ShippedClassicLevels() {
        // Counted from the shipped folder, never from the spoiled copy.
        engine::DataProblems problems;
        return GameData::Load(kShipped, problems).catalogue.modeDictionaries.size();
    }

    // Has to stay above `folder`, whose initial value is made from it: members are built in the
    // order they are declared.
    testsupport::TempDir temp;
    const fs::path folder = temp / "data";
};

TEST_F(BrokenDataTest, EachFaultIsOneClearLineAndTheGoodEntriesStay) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        // The full text of the first problem line, compared exactly.
        const char* problem;
    };
    // Entries are numbered from 1 in the messages, so classic_05 is entry 5. Many excerpts carry a
    // neighbouring field or a telling value to hit the right entry: a bare "bottlesRange": 0 could
    // match an earlier level than bonus_01. Where `to` is empty the field is cut out along with
    // its comma, which keeps the file valid JSON and makes the fault a missing field.
    const Case cases[] = {
        {"levels.json", R"("classic_05", "mapIndex": "TC")", R"("classic_05", "mapIndex": "XY")",
         "levels.json: classic entry 5: field \"mapIndex\": expected one of SY, SR, TC, TB, found \"XY\""},
        {"levels.json", R"("bonus_01", "mapIndex": "TC", "bottlesRange": 0)", R"("bonus_01", "mapIndex": "TC")",
         "levels.json: bonus entry 1: field \"bottlesRange\": missing"},
        {"levels.json", R"("classic_02", "mapIndex": "SY", "bottlesRange": 0)",
         R"("classic_02", "mapIndex": "SY", "bottlesRange": "two")",
         "levels.json: classic entry 2: field \"bottlesRange\": expected a whole number, found text"},
        {"levels.json", R"("classic_03")", R"("classic_01")",
         "levels.json: classic entry 3: field \"template\": duplicate level template \"classic_01\""},
        {"guns.json", R"("Name": "Revolver")", R"("Name": "Pistol")",
         "guns.json: entry 2: field \"Name\": duplicate gun Pistol"},
        {"guns.json", R"("BuyRequirement": 1500)", R"("BuyRequirement": -20)",
         "guns.json: entry 2: field \"BuyRequirement\": expected -1 to 10000000, found -20"},
        {"guns.json", "[10, 11, 12, 13, 15]", "[10, 11, 12, 13]",
         "guns.json: entry 1: field \"damage.DamageLevel\": expected a list of 5 numbers, found array"},
        {"guns.json", R"("fireRate": 0.35,)", R"("fireRate": -0.35,)",
         "guns.json: entry 1: field \"fireRate\": expected 0.01 to 10, found -0.35"},
        {"guns.json", R"("reloadTime": 1.6,)", "", "guns.json: entry 2: field \"reloadTime\": missing"},
        {"guns.json", R"("zoom": 1.3,)", R"("zoom": 0.5,)",
         "guns.json: entry 1: field \"zoom\": expected 1 to 12, found 0.5"},
        {"guns.json", R"("fireRate": 0.25,)", R"("fireRate": "fast",)",
         "guns.json: entry 3: field \"fireRate\": expected a number, found text"},
        {"modes.json", R"("mode": "F")", R"("mode": "Q")",
         "modes.json: entry 5: field \"mode\": expected one of C, R, B, M, F, I, found \"Q\""},
        {"bottles.json", R"("glass": "#2b58a8cc")", R"("glass": "blue")",
         "bottles.json: entry 4: field \"glass\": expected a colour as #rrggbb or #rrggbbaa, found \"blue\""},
        {"texts.json", R"("TimesUp": "Time's up!",)", "", "texts.json: field \"failureTexts.TimesUp\": missing"},
        {"texts.json", R"("CompleteNext": "NEXT",)", "", "texts.json: field \"captions.CompleteNext\": missing"},
        {"texts.json", R"("HudRound": "ROUND {}/{}")", R"("HudRound": "ROUND {}/5")",
         "texts.json: field \"captions.HudRound\": expected 2 \"{}\" for the figures the game fills in, found 1"},
        {"texts.json", R"("title": "NEED MORE TIME?")", R"("title": 30)",
         "texts.json: field \"failOffers.TimesUp.title\": expected text, found number"},
        {"texts.json", R"("address": "feedback@sharpshot-game.com")", R"("address": "sharpshot-game.com")",
         "texts.json: field \"feedback.address\": expected a mail address, found \"sharpshot-game.com\""},
        {"effects.json", R"("count": 8, "shape": "Puff")", R"("count": -8, "shape": "Puff")",
         "effects.json: impactSmoke entry 1: field \"count\": expected 0 to 500, found -8"},
        {"effects.json", R"("count": 6, "shape": "Spark")", R"("count": 6, "shape": "Sparkle")",
         "effects.json: impactSmoke entry 2: field \"shape\": expected one of Puff, Spark, Shard, found \"Sparkle\""},
        {"effects.json", R"("speed": [4, 9])", R"("speed": [9, 4])",
         "effects.json: explosion entry 3: field \"speed\": expected the lower value first"},
        {"effects.json", R"("pieces": 10,)", "", "effects.json: field \"shatter.pieces\": missing"},
        {"effects.json", R"("spinDegreesPerSecond": 720)", R"("spinDegreesPerSecond": "fast")",
         "effects.json: field \"flyingPiece.spinDegreesPerSecond\": expected a number, found text"},
        {"effects.json", R"("#ff505a")", R"("red")",
         "effects.json: field \"confetti.colours\": item 1: expected a colour as #rrggbb, #rrggbbaa or 3 or 4 "
         "numbers from 0 to 1, found \"red\""},
        {"rewards.json", R"({"base": 300, "perLevel": 15})", R"({"base": 300})",
         "rewards.json: stars entry 3: field \"basic.perLevel\": missing"},
        {"rewards.json", R"("coins": 500,)", R"("coins": "500",)",
         "rewards.json: field \"videos.coins\": expected a whole number, found text"},
        {"rewards.json", R"("potMultiplier": 2)", R"("potMultiplier": -2)",
         "rewards.json: field \"match.potMultiplier\": expected 1 to 10, found -2"},
        {"rewards.json", "[300, 600, 1200, 2400]", "[300, 600, 1200]",
         "rewards.json: field \"match.fees\": expected a list of 4 whole numbers, found array"},
        {"rewards.json", "[300, 600, 1200, 2400]", "[300, 600, 600, 2400]",
         "rewards.json: field \"match.fees\": each difficulty costs more than the one before it, found 600 after 600"},
        {"rewards.json", "[300, 600, 1200, 2400]", "[0, 600, 1200, 2400]",
         "rewards.json: field \"match.fees\": item 1: expected a whole number from 1 to 10000000"},
        {"maps.json", R"("max": [6.5, 3.2, 30.5])", R"("max": [6.5, 3.2, 2])",
         "maps.json: entry 2: field \"playArea.max\": expected more than min on every axis"},
        {"maps.json", R"("map": "TC")", R"("map": "SR")", "maps.json: entry 3: field \"map\": duplicate map SR"},
        {"services.json", "https://play.google.com/store/apps/details?id=com.kestrelmoor.piggytycoon",
         "file:///etc/passwd",
         "services.json: inHouseAds game 2: field \"address\": expected an https address or nothing, found "
         "\"file:///etc/passwd\""},
        {"services.json", R"("privacy": "https://sharpshot-game.com/privacy")", R"("privacy": "file:///etc/passwd")",
         "services.json: field \"links.privacy\": expected an https: or mailto: address, found \"file:///etc/passwd\""},
    };
    const std::size_t classicLevels = ShippedClassicLevels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Starts from the shipped text, so that Replace finds its excerpt whatever an earlier case
        // did to the file.
        fs::copy_file(kShipped / c.file, folder / c.file, fs::copy_options::overwrite_existing);
        Replace(c.file, c.from, c.to);
        engine::DataProblems problems;
        const GameData data = GameData::Load(folder, problems);
        // Guards the front() below, which must not be called on an empty list.
        ASSERT_FALSE(problems.Empty());
        // Only the first line is compared, since one fault can bring more lines after it: a gun
        // with a bad entry is also reported as having no good entry.
        EXPECT_EQ(problems.Lines().front(), c.problem);
        // Holds even when the spoiled entry is itself a classic level, because a bad level keeps
        // its place in the list.
        EXPECT_EQ(data.catalogue.modeDictionaries.size(), classicLevels);
        // None of the cases touches the sniper's entry, so it must survive a fault in another gun
        // or in another file.
        EXPECT_NE(data.FindGun(GunNames::Sniper), nullptr);
        // The next case may spoil a different file, and the load reads the whole folder, so this
        // fault must be gone or it could be the first line reported there.
        fs::copy_file(kShipped / c.file, folder / c.file, fs::copy_options::overwrite_existing);
    }
}

// Data that reads well but could not be played, or would make the game read past what it checked.
TEST_F(BrokenDataTest, WhatCannotBePlayedIsCaughtWithTheReason) {
    // The start of a level file with its other fields filled in, cut off right after the "targets"
    // key. A case adds the list and the closing brace, so "[]}" makes a complete level whose one
    // fault is having no targets.
    const std::string level =
        R"({"par_score": 30, "total_score": 50, "ExtraBullets": 5, "timeRemaining": 30.0, "InfinityTargets": false,
            "resurrectInWave": false, "ResetPlayerViewOnHit": false, "ShowSpiderCam": false,
            "player": {"position": [0, 0, 0], "yaw": 0}, "hurdles": [], "targets": )";
    struct Case {
        // Owning strings, because some texts below are joined from `level` at run time and a plain
        // pointer would outlive the joined text.
        std::string file;
        // Empty: the whole file becomes `to`.
        std::string from;
        std::string to;
        std::string problem;
    };
    // The edits leave valid JSON, so the line reported comes from a rule about the content and not
    // from the parser. Turning hitPositions into text, for instance, moves the old list under the
    // key "was", and cutting out its first group leaves 4 of the 5. The waypoint -3e9 is still a
    // proper number and is caught only by the range of -500 to 500.
    const Case cases[] = {
        {"levels/classic_01.json", "", level + "[]}",
         "levels/classic_01.json: field \"targets\": no target, so nothing can score"},
        {"levels/classic_01.json", "",
         level + R"([{"kind": "Hostage", "position": [0, 1, 8]}, {"kind": "Hostage", "position": [1, 1, 8]}]})",
         "levels/classic_01.json: field \"targets\": only hostages, so nothing can score"},
        {"levels/classic_01.json", "", level + R"([{"kind": "Explosive", "position": [0, 1, 8]}]})",
         "levels/classic_01.json: field \"targets\": no target that scores (a bottle, a paper target or a prop)"},
        {"levels/match_01.json", R"("hitPositions": [)", R"("hitPositions": "aim here", "was": [)",
         "levels/match_01.json: field \"hitPositions\": expected a list of 5 groups of points (scores 6 to 10), "
         "found text"},
        {"levels/match_01.json",
         "\"hitPositions\": [\n    [\n      [\n        0,\n        1.25,\n        15\n      ]\n    ],",
         R"("hitPositions": [)",
         "levels/match_01.json: field \"hitPositions\": expected a list of 5 groups of points "
         "(scores 6 to 10), found 4 groups"},
        {"levels/match_01.json",
         "\"hitPositions\": [\n    [\n      [\n        0,\n        1.25,\n        15\n      ]\n    ],",
         "\"hitPositions\": [\"six\",",
         "levels/match_01.json: field \"hitPositions\": group 1 is not a list of points"},
        {"levels/match_01.json", "1.25,", R"("high",)",
         "levels/match_01.json: field \"hitPositions\": group 1 point 1 is not three numbers"},
        {"levels/classic_09.json", "\"waypoints\": [\n        [\n          -3,",
         "\"waypoints\": [\n        [\n          -3e9,",
         "levels/classic_09.json: target 9: field \"waypoints\": point 1 is not three numbers from -500 to 500"},
        // The shipped bonus entries move under a key the game does not read, however many there are.
        {"levels.json", R"("bonus": [)", R"("bonus": [], "bonusSetAside": [)",
         "levels.json: field \"bonus\": lists no level, so the mode cannot be played"},
        {"levels.json", R"("classic_03")", R"("../texts")",
         "levels.json: classic entry 3: field \"template\": expected the name of a file in levels/ (letters, digits, "
         "_ and -), found \"../texts\""},
        {"levels.json", R"("classic_04")", R"("/etc/passwd")",
         "levels.json: classic entry 4: field \"template\": expected the name of a file in levels/ (letters, digits, "
         "_ and -), found \"/etc/passwd\""},
        {"guns.json", "[10, 11, 12, 13, 15]", "[0, 0, 0, 0, 0]",
         "guns.json: entry 1: field \"damage.DamageLevel\": no level does any damage, so the gun cannot break "
         "anything"},
        {"bottles.json", R"("glass": "#2b58a8cc")", R"("glass": "")",
         "bottles.json: entry 4: field \"glass\": expected a colour as #rrggbb or #rrggbbaa, found \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // An empty excerpt needs its own branch: Replace would find it at position 0 and put the
        // new text in front of the old file.
        if (c.from.empty()) {
            Write(c.file, c.to);
        } else {
            Replace(c.file, c.from, c.to);
        }
        engine::DataProblems problems;
        // Only the reported problems matter in this test, so the loaded data is dropped.
        GameData::Load(folder, problems);
        ASSERT_FALSE(problems.Empty());
        EXPECT_EQ(problems.Lines().front(), c.problem);
        fs::copy_file(kShipped / c.file, folder / c.file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenDataTest, ABadLevelKeepsItsPlaceWithNoTemplateSoLaterLevelsKeepTheirNumbers) {
    // A number where a map name belongs spoils entry 5 only; its template name is still good in
    // the file.
    Replace("levels.json", R"("classic_05", "mapIndex": "TC")", R"("classic_05", "mapIndex": 7)");
    engine::DataProblems problems;
    const GameData data = GameData::Load(folder, problems);
    const std::vector<ModeDictionary>& levels = data.catalogue.modeDictionaries;
    ASSERT_EQ(levels.size(), ShippedClassicLevels());
    // Index 4 is level 5. It stays as an empty slot, so classic_06 is still found at index 5; were
    // the bad entry dropped, each later level would move down by one number.
    EXPECT_TRUE(levels[4].modeLevelName.empty());
    EXPECT_EQ(levels[5].modeLevelName, "classic_06");
}

TEST_F(BrokenDataTest, ABadGunIsLeftOutAndNamedAsMissing) {
    // Spoils the sniper's category and leaves its name readable, yet the whole entry is given up.
    Replace("guns.json", R"("gunCategory": "Sniper")", R"("gunCategory": 5)");
    engine::DataProblems problems;
    const GameData data = GameData::Load(folder, problems);
    // Unlike a level, a gun is looked up by name and not by position, so leaving it out shifts
    // nothing. The lookup gives null instead, which its callers have to expect.
    EXPECT_EQ(data.FindGun(GunNames::Sniper), nullptr);
    EXPECT_NE(data.FindGun(GunNames::HMG), nullptr);
    // Looked for anywhere in the list, because the order of the lines is not what this test is
    // about.
    EXPECT_THAT(problems.Lines(), ::testing::Contains("guns.json: no good entry for gun Sniper"));
}

TEST_F(BrokenDataTest, TruncatedMissingAndWrongShapedFilesAreReportedByName) {
    // Read before the write below, which empties the file as it opens it.
    const std::string levels = Read("levels.json");
    // Half of the text has lost its closing brackets, so it cannot parse as JSON.
    Write("levels.json", levels.substr(0, levels.size() / 2));
    // Five files are spoiled before a single load, so the loader must carry on past each of them
    // to report them all.
    fs::remove(folder / "texts.json");
    Write("guns.json", "[1, 2, 3]");
    Write("modes.json", R"({"modes": {"C": 1}})");
    Write("bottles.json", R"({"bottles": [{"name": 4}, 7]})");
    engine::DataProblems problems;
    const GameData data = GameData::Load(folder, problems);
    const std::vector<std::string>& lines = problems.Lines();
    // At least one line per spoiled file; more are allowed, as bottles.json alone has two bad
    // entries.
    ASSERT_GE(lines.size(), 5u);
    // Only the start of the line is fixed here, since what follows the colon is left open.
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("levels.json: not valid JSON: ")));
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("texts.json: cannot read")));
    EXPECT_THAT(lines, ::testing::Contains("guns.json: expected an object, found array"));
    EXPECT_THAT(lines, ::testing::Contains("modes.json: field \"modes\": expected a list, found object"));
    EXPECT_THAT(lines, ::testing::Contains("bottles.json: entry 1: field \"name\": expected text, found number"));
    // The second line from the same file shows that a bad first entry does not end the reading of
    // the list.
    EXPECT_THAT(lines, ::testing::Contains("bottles.json: entry 2: expected an object, found number"));
    // When the file as a whole cannot be read there are no entries whose places could be kept, so
    // the list is empty, unlike the single bad entry that leaves an empty slot.
    EXPECT_TRUE(data.catalogue.modeDictionaries.empty());
    EXPECT_TRUE(data.gunSpecs.empty());
}

}  // namespace
}  // namespace game
