/*
 * Binds panel and level templates to those registered in a library, picks the level list and
 * progress key of a mode, and turns stored progress into a count of opened bottle models. Panels
 * are matched through a table of names and member pointers, levels through their own
 * modeLevelName. Progress lives in the shared preference store: one method overwrites it when the
 * levels are unlocked, another reads it to count bottles. Both ask getModeLevelsPrefsKey for the
 * key, so they agree on where a mode's progress is kept.
 */
#include "game/catalogue/PrefabManagerSO.h"

#include <algorithm>
#include <utility>

#include "engine/prefs/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

using TemplateField = engine::Template PrefabManagerSO::*;

// Named so that panel builders can register their templates under the field they fill.
constexpr std::pair<std::string_view, TemplateField> kTemplateFields[] = {
    {"DailyTaskEngineCanvas", &PrefabManagerSO::DailyTaskEngineCanvas},
    {"RewardedInfoPopup", &PrefabManagerSO::RewardedInfoPopup},
    {"ComingSoonPopup", &PrefabManagerSO::ComingSoonPopup},
    {"GooglePlaySignInPanel", &PrefabManagerSO::GooglePlaySignInPanel},
    {"RateUsPanelPrefab", &PrefabManagerSO::RateUsPanelPrefab},
    {"SettingsPanel", &PrefabManagerSO::SettingsPanel},
    {"ExitPanel", &PrefabManagerSO::ExitPanel},
    {"PlayTimePanel", &PrefabManagerSO::PlayTimePanel},
    {"OfferAllGuns", &PrefabManagerSO::OfferAllGuns},
    {"OfferAllLevels", &PrefabManagerSO::OfferAllLevels},
    {"OfferAllModes", &PrefabManagerSO::OfferAllModes},
    {"OfferBestChoice", &PrefabManagerSO::OfferBestChoice},
    {"OfferRareBottles", &PrefabManagerSO::OfferRareBottles},
    {"OfferHMG", &PrefabManagerSO::OfferHMG},
    {"OfferHMGPDR", &PrefabManagerSO::OfferHMGPDR},
    {"OfferCoinBundles", &PrefabManagerSO::OfferCoinBundles},
    {"OfferMegaPack", &PrefabManagerSO::OfferMegaPack},
    {"OfferRemoveAds", &PrefabManagerSO::OfferRemoveAds},
    {"OfferSpecialDiscount", &PrefabManagerSO::OfferSpecialDiscount},
    {"OfferEconomyPack", &PrefabManagerSO::OfferEconomyPack},
    {"OfferDoubleGunsPack", &PrefabManagerSO::OfferDoubleGunsPack},
    {"OfferMiniGunsPack", &PrefabManagerSO::OfferMiniGunsPack},
    {"mainMenu_UIP", &PrefabManagerSO::mainMenu_UIP},
    {"gunSelection_UIP", &PrefabManagerSO::gunSelection_UIP},
    {"modeSelection_UIP", &PrefabManagerSO::modeSelection_UIP},
    {"levelSelection_UIP", &PrefabManagerSO::levelSelection_UIP},
    {"storePanel_UIP", &PrefabManagerSO::storePanel_UIP},
    {"storeTabCoins_UIP", &PrefabManagerSO::storeTabCoins_UIP},
    {"storeTabGuns_UIP", &PrefabManagerSO::storeTabGuns_UIP},
    {"storeTabOffers_UIP", &PrefabManagerSO::storeTabOffers_UIP},
    {"LevelInstructions_UIP", &PrefabManagerSO::LevelInstructions_UIP},
    {"LevelPause_UIP", &PrefabManagerSO::LevelPause_UIP},
    {"LevelFail_UIP", &PrefabManagerSO::LevelFail_UIP},
    {"LevelComplete_UIP", &PrefabManagerSO::LevelComplete_UIP},
    {"LevelResults_UIP", &PrefabManagerSO::LevelResults_UIP},
    {"RewardedVideo_UIP", &PrefabManagerSO::RewardedVideo_UIP},
    {"GameComplete_UIP", &PrefabManagerSO::GameComplete_UIP},
    {"LevelCompleteMultiPlayer_UIP", &PrefabManagerSO::LevelCompleteMultiPlayer_UIP},
    {"LevelPauseMultiPlayer_UIP", &PrefabManagerSO::LevelPauseMultiPlayer_UIP},
    {"LevelFailMultiPlayer_UIP", &PrefabManagerSO::LevelFailMultiPlayer_UIP},
};

void ResolveLevels(std::vector<ModeDictionary>& levels, const engine::TemplateLibrary& library) {
    for (ModeDictionary& level : levels) {
        if (library.Has(level.modeLevelName)) {
            level.modeLevel = library.Find(level.modeLevelName);
        }
    }
}

}  // namespace

// Keys are level numbers, one above the list index: a bottlesRange of 2 at index 4 becomes the
// entry 5 → 2. Levels with a range of zero or less get no entry, so a missing key means that the
// level opens nothing.
std::map<int, int> PrefabManagerSO::GetBottleDictionary() const {
    std::map<int, int> bottles;
    for (std::size_t i = 0; i < modeDictionaries.size(); ++i) {
        if (modeDictionaries[i].bottlesRange > 0) {
            bottles[static_cast<int>(i) + 1] = modeDictionaries[i].bottlesRange;
        }
    }
    return bottles;
}

std::string_view PrefabManagerSO::getModeLevelsPrefsKey(GameMode mode) {
    switch (mode) {
        case GameMode::R:
            return PreferenceKeys::pk_modeRushLevelsUnlocked;
        case GameMode::F:
            return PreferenceKeys::pk_modeFloatLevelsUnlocked;
        case GameMode::I:
            return PreferenceKeys::pk_modeInfinteLevelsUnlocked;
        default:
            return PreferenceKeys::pk_modeClassicLevelsUnlocked;
    }
}

// Both modes walk the same dictionary and their counts add up, so a level finished in both counts
// twice. If level 5 opens 2 models and level 10 opens 3, classic progress 10 gives 5 and rush
// progress 5 gives 2, 7 in all before the cap.
int PrefabManagerSO::BottlesOpenedByProgress() const {
    const engine::PreferenceStore& prefs = engine::Preferences::Get();
    int bottles = 0;
    for (GameMode mode : {GameMode::C, GameMode::R}) {
        const int progress = prefs.GetInt(getModeLevelsPrefsKey(mode));
        for (const auto& [level, count] : GetBottleDictionary()) {
            if (level <= progress) {
                bottles += count;
            }
        }
    }
    // The sum can exceed what the catalogue holds, so it is capped at the models left after the
    // store's share. The inner max keeps that cap at zero when there are fewer models than
    // kStoreBottles; 3 models would otherwise give a cap of -2.
    return std::min(bottles, std::max(0, static_cast<int>(PrefabsBottles.size()) - kStoreBottles));
}

// Stored progress is a one-based level number, so a list's size stands for its last level: 40
// levels store 40. The level lists must be loaded before this runs, since an empty list would
// overwrite the stored progress with 0.
void PrefabManagerSO::CheckIfAllLevelsUnlocked() const {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    if (prefs.GetInt(PreferenceKeys::pk_UnlockLevels) != 1) {
        return;
    }
    prefs.SetInt(getModeLevelsPrefsKey(GameMode::C), getTotalLevelCount());
    // Rush plays the same list as classic, hence the same count under its own key.
    prefs.SetInt(getModeLevelsPrefsKey(GameMode::R), getTotalLevelCount());
    prefs.SetInt(getModeLevelsPrefsKey(GameMode::F), getTotalLevelCountFloating());
    prefs.SetInt(getModeLevelsPrefsKey(GameMode::I), getTotalLevelCountInfinite());
}

// A field is assigned only when its name is registered, and otherwise keeps what it held. A second
// call after further registrations therefore fills the gaps without clearing earlier templates.
void PrefabManagerSO::ResolveTemplates(const engine::TemplateLibrary& library) {
    for (const auto& [name, field] : kTemplateFields) {
        if (library.Has(name)) {
            // The table holds pointers to members, so this one line reaches whichever field
            // belongs to the name. A new panel field needs its own row in kTemplateFields to be
            // filled here.
            this->*field = library.Find(name);
        }
    }
    for (auto* levels : {&modeDictionaries, &bonusDictionaries, &multiPlayerDictionaries, &FloatingDictionaries,
                         &infiniteDictionaries}) {
        ResolveLevels(*levels, library);
    }
}

// Returns a reference into the catalogue, not a copy, so it is valid only while the catalogue
// lives and its lists are not replaced.
const std::vector<ModeDictionary>& PrefabManagerSO::LevelsOf(GameMode mode) const {
    switch (mode) {
        case GameMode::B:
            return bonusDictionaries;
        case GameMode::M:
            return multiPlayerDictionaries;
        case GameMode::F:
            return FloatingDictionaries;
        case GameMode::I:
            return infiniteDictionaries;
        case GameMode::C:
        case GameMode::R:
            break;
    }
    return modeDictionaries;
}

}  // namespace game
