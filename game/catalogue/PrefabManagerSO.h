#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "game/catalogue/ModeData.h"
#include "game/catalogue/ModeDictionary.h"
#include "game/core/GameMode.h"

namespace game {

// The catalogue of modes, levels, bottle models and panel templates. Loaded
// from the data folder at start-up and read-only afterwards; templates stay
// empty until the code that builds them registers them (see ResolveTemplates).
struct PrefabManagerSO {
    engine::Template DailyTaskEngineCanvas;
    engine::Template RewardedInfoPopup;
    engine::Template ComingSoonPopup;
    engine::Template GooglePlaySignInPanel;
    engine::Template RateUsPanelPrefab;
    engine::Template SettingsPanel;
    engine::Template ExitPanel;
    engine::Template PlayTimePanel;
    engine::Template OfferAllGuns;
    engine::Template OfferAllLevels;
    engine::Template OfferAllModes;
    engine::Template OfferBestChoice;
    engine::Template OfferRareBottles;
    engine::Template OfferHMG;
    engine::Template OfferHMGPDR;
    engine::Template OfferCoinBundles;
    engine::Template OfferMegaPack;
    engine::Template OfferRemoveAds;
    engine::Template OfferSpecialDiscount;
    engine::Template OfferEconomyPack;
    engine::Template OfferDoubleGunsPack;
    engine::Template OfferMiniGunsPack;
    // Indexed by GameMode.
    std::vector<ModeData> modeData;
    // Levels of modes C and R.
    std::vector<ModeDictionary> modeDictionaries;
    std::vector<ModeDictionary> bonusDictionaries;
    std::vector<ModeDictionary> multiPlayerDictionaries;
    std::vector<ModeDictionary> FloatingDictionaries;
    std::vector<ModeDictionary> infiniteDictionaries;
    // Bottle models; the last four are the special bottles sold in the store.
    std::vector<engine::Template> PrefabsBottles;
    engine::Template mainMenu_UIP;
    engine::Template gunSelection_UIP;
    engine::Template modeSelection_UIP;
    engine::Template levelSelection_UIP;
    engine::Template storePanel_UIP;
    engine::Template storeTabCoins_UIP;
    engine::Template storeTabGuns_UIP;
    engine::Template storeTabOffers_UIP;
    engine::Template LevelInstructions_UIP;
    engine::Template LevelPause_UIP;
    engine::Template LevelFail_UIP;
    engine::Template LevelComplete_UIP;
    engine::Template LevelResults_UIP;
    engine::Template RewardedVideo_UIP;
    engine::Template GameComplete_UIP;
    engine::Template LevelCompleteMultiPlayer_UIP;
    engine::Template LevelPauseMultiPlayer_UIP;
    engine::Template LevelFailMultiPlayer_UIP;

    int getTotalLevelCount() const { return static_cast<int>(modeDictionaries.size()); }
    int getTotalLevelCountFloating() const { return static_cast<int>(FloatingDictionaries.size()); }
    int getTotalLevelCountInfinite() const { return static_cast<int>(infiniteDictionaries.size()); }
    // The level list a mode plays: classic and rush share one.
    const std::vector<ModeDictionary>& LevelsOf(GameMode mode) const;

    // The last bottle models of the catalogue are sold in the store; levels never open them up.
    static constexpr int kStoreBottles = 5;
    // Level number → bottlesRange, for the classic levels that open up more bottle models.
    std::map<int, int> GetBottleDictionary() const;
    // The ordinary bottle models the stored classic and rush progress has opened up; never the last few, which
    // are sold in the store.
    int BottlesOpenedByProgress() const;
    // The key holding the highest finished level of the mode. Bonus and match levels count as classic progress.
    static std::string_view getModeLevelsPrefsKey(GameMode mode);
    // With the "UnlockLevels" purchase, marks every level of every playable list as finished.
    void CheckIfAllLevelsUnlocked() const;
    static int GetBuildIndex(GameMap map) { return game::GetBuildIndex(map); }

    // Fills every template field and level template whose name is registered in `library`: panel fields by their
    // field name ("LevelPause_UIP", "SettingsPanel"), levels by their modeLevelName. Unregistered names stay empty.
    void ResolveTemplates(const engine::TemplateLibrary& library);
};

}  // namespace game
