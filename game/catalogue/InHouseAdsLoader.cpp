#include <string>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// Short enough that a player reads a slide, long enough that it is not a flicker.
constexpr float kMinSlideDelay = 1.0f;
constexpr float kMaxSlideDelay = 60.0f;

}  // namespace

// A build that leaves the section out promotes nothing; a bad game is reported and left out, the others kept.
void LoadInHouseAds(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    if (root.Field("inHouseAds").IsMissing()) {
        return;
    }
    engine::DataEntry file(root, "services.json", problems);
    engine::DataEntry section = file.Object("inHouseAds");
    InHouseAdsSettings read;
    read.slideDelay = section.Float("slideDelay", kMinSlideDelay, kMaxSlideDelay);
    const engine::JsonValue games = section.List("games");
    for (std::size_t i = 0; games.IsArray() && i < games.Size(); ++i) {
        engine::DataEntry entry(games.At(i), "services.json: inHouseAds game " + std::to_string(i + 1), problems);
        InHouseGame game{entry.Text("title"), entry.Text("tagline"), entry.Text("icon"), entry.Text("address")};
        if (!game.address.empty() && !game.address.starts_with("https://")) {
            entry.Report("address", "expected an https address or nothing, found \"" + game.address + "\"");
        }
        if (entry.Ok()) {
            read.games.push_back(std::move(game));
        }
    }
    data.inHouseAds = std::move(read);
}

}  // namespace game
