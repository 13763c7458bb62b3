#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace game {

// Whether each offer the fail panel advertises may still be shown, read from
// the saved purchases and owned guns. True means the offer is still for sale.
struct InGameOfferAvailability {
    static bool IsOfferRemoveAdsAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferBestChoiceAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferMegapackAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferAllGunsAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferAllLevelsAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferRareBottlesAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferHMGAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferHMGPDRAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferEconomyPackAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferDoubleGunsPackAvailable(const engine::PreferenceStore& prefs);
    static bool IsOfferMiniGunsPackAvailable(const engine::PreferenceStore& prefs);
};

}  // namespace game
