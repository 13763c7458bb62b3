/*
 * Feeds small JSON texts to the timed reward loader and checks what is left of the wheel and the
 * play time reward. The two parts are judged separately: a fault in one empties that part and
 * leaves the other on offer. Each fault must also add a line to the problems, beyond the one that
 * the empty task list causes in every case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// Keeps the loaded data and the problems of one case together; each case starts with a fresh one.
struct Loaded {
    GameData data;
    engine::DataProblems problems;
};

// Shares its name with the loader and calls it with three arguments, which is how the compiler
// tells them apart. The text passed in follows a comma, so it must hold at least one member. That
// is why the case with both parts missing passes an unrelated "other".
void LoadTimedRewards(Loaded& out, const std::string& wheelAndPlayTime) {
    const std::string text = R"({"calendar": [{"coins": 1, "gun": "", "doubleAmmo": false, "doubleCoins": false}],
                                 "tasks": [], )" +
                             wheelAndPlayTime + "}";
    LoadTimedRewards(engine::JsonValue::Parse(text, "timed.json", out.problems), out.problems, out.data);
}

TEST(TimedRewardLoaderTest, ABadWheelOrPlayTimeIsReportedAndOffersNothingInsteadOfSomethingWrong) {
    struct Case {
        const char* name;
        const char* json;
        std::size_t sectors;
        bool playTimeOffered;
    };
    // One unknown prize empties the whole wheel, so the count drops to 0 and not to 1. A single
    // sector is refused even though "none" is a valid prize in the good case. The negative wait
    // withdraws the play time reward but keeps both sectors.
    const Case cases[] = {
        {"good", R"("wheel": {"sectors": ["coins50", "none"], "startSpeeds": [20], "ownedScarLCoins": 5},
                    "playTime": {"seconds": 600, "coins": 5000})",
         2, true},
        {"unknown prize", R"("wheel": {"sectors": ["coins50", "jackpot"], "startSpeeds": [20], "ownedScarLCoins": 5},
                             "playTime": {"seconds": 600, "coins": 5000})",
         0, true},
        {"a speed that never turns", R"("wheel": {"sectors": ["coins50", "none"], "startSpeeds": [0.5],
                                                  "ownedScarLCoins": 5}, "playTime": {"seconds": 600, "coins": 5000})",
         0, true},
        {"one sector", R"("wheel": {"sectors": ["none"], "startSpeeds": [20], "ownedScarLCoins": 5},
                          "playTime": {"seconds": 600, "coins": 5000})",
         0, true},
        {"both missing", R"("other": 1)", 0, false},
        {"negative wait", R"("wheel": {"sectors": ["coins50", "none"], "startSpeeds": [20], "ownedScarLCoins": 5},
                             "playTime": {"seconds": -1, "coins": 5000})",
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded loaded;
        LoadTimedRewards(loaded, c.json);
        EXPECT_EQ(loaded.data.timed.wheel.sectors.size(), c.sectors);
        // A reward counts as on offer when its wait is above 0, so a refused one must not be left
        // with a positive number of seconds.
        EXPECT_EQ(loaded.data.timed.playTime.seconds > 0.0, c.playTimeOffered);
        const bool good = c.sectors > 0 && c.playTimeOffered;
        // The empty task list is reported in every case; anything beyond it is the wheel or the play time.
        EXPECT_EQ(loaded.problems.Lines().size() > 1, !good);
    }
}

}  // namespace
}  // namespace game
