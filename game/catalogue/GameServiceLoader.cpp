/*
 * Reads the gameService section of services.json into a local copy and hands it to GameData only
 * if the section is Ok at the end. Otherwise data.gameService stays as it was, never a mix of old
 * and new values.
 */
#include <string>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr float kMaxDelaySeconds = 10.0f;
// One identifier for each achievement reward.
constexpr std::size_t kAchievements = 10;

}  // namespace

// Reads only its own section, so the file can hold the settings of the other services beside it.
void LoadGameService(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "services.json", problems);
    engine::DataEntry section = file.Object("gameService");
    GameServiceSettings read;
    read.service.playerName = section.Text("playerName");
    read.service.fails = section.Bool("fails");
    read.service.delaySeconds = section.Float("delaySeconds", 0.0f, kMaxDelaySeconds);
    read.leaderboard = section.Text("leaderboard");
    const engine::JsonValue list = section.List("achievements");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // Items that are not text, or are empty, are passed over here without a problem of their
        // own; the count below brings them to light.
        if (const auto id = list.At(i).AsString(); id && !id->empty()) {
            read.service.achievements.push_back(*id);
        }
    }
    // Counts the identifiers kept, not the items listed: ten items with one blank give "expected
    // 10 identifiers, found 9".
    if (read.service.achievements.size() != kAchievements) {
        section.Report("achievements", "expected " + std::to_string(kAchievements) + " identifiers, found " +
                                           std::to_string(read.service.achievements.size()));
    }
    if (section.Ok()) {
        data.gameService = read;
    }
}

}  // namespace game
