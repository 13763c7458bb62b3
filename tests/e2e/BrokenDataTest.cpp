// The bot on data folders broken in the ways a careless edit or a hostile file breaks them: whatever cannot be
// played, the run must end with a loss or an error, never spin for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

using e2e::Outcome;

// A level file with the shipped level's set-up around the given targets and hurdles.
std::string LevelFile(const std::string& targets, const std::string& hurdles = "[]") {
    // Both arguments are pasted in as raw JSON text, so they must be complete arrays. The player
    // stands at the origin with yaw 0, and the positions in the cases below are chosen against
    // that.
    return R"({"par_score": 30, "total_score": 50, "ExtraBullets": 5, "timeRemaining": 30.0,
               "InfinityTargets": false, "resurrectInWave": false, "ResetPlayerViewOnHit": false,
               "ShowSpiderCam": false, "player": {"position": [0, 0, 0], "yaw": 0},
               "targets": )" +
           targets + R"(, "hurdles": )" + hurdles + "}";
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Every occurrence of `from` in the file becomes `with`.
void Replace(const fs::path& file, const std::string& from, const std::string& with) {
    // The whole text is read before Write opens the same file, because opening it for writing
    // empties it.
    std::ostringstream read;
    read << std::ifstream(file).rdbuf();
    std::string text = read.str();
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + with.size())) {
        text.replace(at, from.size(), with);
    }
    Write(file, text);
}

// One way to spoil a data folder. `breakIt` gets the root of a private copy and may delete or
// overwrite anything in it; `mode` is the --mode letter whose level 1 the damage hits.
struct Breakage {
    const char* name;
    const char* mode;
    std::function<void(const fs::path& data)> breakIt;
};

// GoogleTest finds this by its name and signature and shows the case's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// Relative on purpose: each case joins it to its own copy of the data folder.
const fs::path kClassic1 = fs::path("levels") / "classic_01.json";

// The cases run from files that cannot be read, through text that cannot be parsed, to well-formed
// levels that cannot be won. The last group matters most for the bot, since nothing fails on
// loading there and only the run itself can come to an end.
const Breakage kBreakages[] = {
    {"LevelFileMissing", "C", [](const fs::path& data) { fs::remove(data / kClassic1); }},
    {"LevelFileIsAFolder", "C",
     [](const fs::path& data) {
         fs::remove(data / kClassic1);
         fs::create_directory(data / kClassic1);
     }},
    {"LevelFileIsAPipe", "C",
     [](const fs::path& data) {
         fs::remove(data / kClassic1);
         // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does
         // here, so a plain read would wait for ever.
         mkfifo((data / kClassic1).c_str(), 0600);
     }},
    {"LevelFileIsDevZero", "C",
     [](const fs::path& data) {
         fs::remove(data / kClassic1);
         // The device never reports an end of file, so reading it to the end would never finish
         // and would keep taking memory.
         fs::create_symlink("/dev/zero", data / kClassic1);
     }},
    {"LevelFileIsNotJson", "C", [](const fs::path& data) { Write(data / kClassic1, R"({"par_score": 30,)"); }},
    {"LevelFileNestsTooDeep", "C",
     [](const fs::path& data) { Write(data / kClassic1, std::string(80'000, '[') + std::string(80'000, ']')); }},
    {"LevelHasNoTargets", "C", [](const fs::path& data) { Write(data / kClassic1, LevelFile("[]")); }},
    {"LevelHasOnlyAHostage", "C",
     [](const fs::path& data) {
         Write(data / kClassic1, LevelFile(R"([{"kind": "Hostage", "position": [0, 1, 8]}])"));
     }},
    {"EveryTargetIsBehindAWall", "C",
     [](const fs::path& data) {
         // The bottle stands at z = 12 and the hurdle at z = 6, between it and the player; at 60
         // by 60 it is far too large to shoot past.
         Write(data / kClassic1, LevelFile(R"([{"kind": "Bottle", "position": [0, 1, 12]}])",
                                           R"([{"position": [0, 1, 6], "size": [60, 60, 1]}])"));
     }},
    {"TargetsAreOutOfReach", "C",
     [](const fs::path& data) {
         Write(data / kClassic1, LevelFile(R"([{"kind": "Bottle", "position": [0, 1, 400]}])"));
     }},
    {"NoLevelsAreListed", "C",
     [](const fs::path& data) {
         Write(data / "levels.json", R"({"classic": [], "bonus": [], "match": [], "floating": [], "infinite": []})");
     }},
    {"LevelListIsNotJson", "C", [](const fs::path& data) { Write(data / "levels.json", "[[["); }},
    {"TemplateLeavesTheDataFolder", "C",
     [](const fs::path& data) { Replace(data / "levels.json", R"("classic_01")", R"("../texts")"); }},
    {"OnlyTargetIsUncountedAndNeverStandsUp", "C",
     [](const fs::path& data) {
         // The target list is not empty here, so a check for an empty list alone would not catch
         // this level.
         Write(data / kClassic1, LevelFile(R"([{"kind": "PaperTarget", "position": [0, 1.7, 10], "counted": false,
                                                "hideOnStart": true}])"));
     }},
    {"MatchHasNoTargets", "M", [](const fs::path& data) { Write(data / "levels" / "match_01.json", LevelFile("[]")); }},
    {"TimedLevelHasNoTargets", "I",
     [](const fs::path& data) { Write(data / "levels" / "infinite_01.json", LevelFile("[]")); }},
};

class BrokenData : public testing::TestWithParam<Breakage> {};

// A won level or a hang fails the test; a loss and a reported error are equally good, since which
// of them comes depends on the breakage.
TEST_P(BrokenData, TheBotEndsTheRunAsLostOrWithAnError) {
    testsupport::TempDir folder;
    const fs::path data = folder / "data";
    // The copy must be recursive, because the level files lie in a subfolder, and it must come
    // before the damage, so that the shipped folder stays whole.
    fs::copy(SHARPSHOT_DATA_DIR, data, fs::copy_options::recursive);
    GetParam().breakIt(data);

    const Outcome run = e2e::SharpshotWithin(30, "--headless --autoplay --direct --mode " +
                                                     std::string(GetParam().mode) + " --level 1 --seed 7 --data " +
                                                     data.string() + " --prefs " + (folder / "prefs.db").string());
    // Checked apart from the exit code below, so that a run stopped by the time limit shows up as
    // a hang and not as an ordinary failure.
    EXPECT_NE(run.exitCode, e2e::kTimedOut) << run.output;
    EXPECT_NE(run.exitCode, 0) << run.output;
    const bool lost =
        run.output.find("RESULT mode=" + std::string(GetParam().mode) + " level=1 outcome=lost") != std::string::npos;
    // A nonzero exit alone could also be a crash, so the output has to name the loss or the error
    // as well.
    EXPECT_TRUE(lost || run.output.find("error: ") != std::string::npos) << run.output;
}

// The case name becomes the end of the test name, so each has to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Folders, BrokenData, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

}  // namespace
