#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/catalogue/BottleModel.h"
#include "game/catalogue/ConsentShareSettings.h"
#include "game/catalogue/EffectTuning.h"
#include "game/catalogue/GameServiceSettings.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/GunSpecs.h"
#include "game/catalogue/InHouseAdsSettings.h"
#include "game/catalogue/PlayArea.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/catalogue/RewardRules.h"
#include "game/catalogue/SettingsLinks.h"
#include "game/catalogue/TimedRewardRules.h"

namespace engine {
class DataProblems;
}

namespace game {

// Everything the game reads from its data folder: the catalogue of modes and
// levels, the guns, the bottle models, the texts, the coins the game pays, the look of its effects and what the
// timed rewards give.
struct GameData {
    PrefabManagerSO catalogue;
    // In GunNames order; a gun whose entry was bad is left out, so look guns up by name.
    std::vector<GunSpecs> gunSpecs;
    std::vector<BottleModel> bottleModels;
    GameTexts texts;
    RewardRules rewards;
    EffectTuning effects;
    TimedRewardRules timed;
    // Where each map's levels may place what they stand up; a map with no good entry has none.
    std::map<GameMap, PlayArea> playAreas;
    // From services.json, read beside the files above.
    ConsentShareSettings consentShare;
    InHouseAdsSettings inHouseAds;
    GameServiceSettings gameService;
    SettingsLinks settingsLinks;

    // Reads modes.json, levels.json, guns.json, bottles.json, texts.json, rewards.json, effects.json, timed.json
    // and maps.json from `dataDir`, then the level files, and checks the rules every level must keep. Never throws:
    // each problem is added to `problems` with its file, entry and field, bad entries are left out and good ones
    // kept.
    static GameData Load(const std::filesystem::path& dataDir, engine::DataProblems& problems);

    // The data of this run; empty until start-up loads it.
    static GameData& Current();

    const GunSpecs* FindGun(GunNames name) const;

    // "6 modes, 14 levels, 10 guns, 8 bottles, 12 tips", for the data check.
    std::string Summary() const;
};

}  // namespace game
