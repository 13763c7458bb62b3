/*
 * Turns a button's fixed index into a store page by looking the game up in the catalogue and
 * handing its address to the intents service.
 */
#include "game/panels/ads/CpAmazon.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "game/catalogue/GameData.h"

namespace game {

void CpAmazon::OpenGame(std::size_t index) {
    const auto& games = GameData::Current().inHouseAds.games;
    if (index >= games.size() || games[index].address.empty()) {
        // The log counts from one, so index 0 is reported as game 1.
        engine::Log::Info("No store page for promoted game " + std::to_string(index + 1) + ".");
        return;
    }
    engine::Services::Intents().Open(games[index].address);
}

}  // namespace game
