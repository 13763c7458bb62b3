#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "game/core/OfferTypes.h"

namespace game {

// Whether each offer may still be shown (its pop-up, its store entry, its menu button), read from
// the saved purchases and owned guns. True means the offer is still for sale.
struct OfferAvailability {
    // By kind: the deals with no test of their own (all modes, coin bundles, the discount) are always there.
    static bool IsOfferAvailable(OfferKind kind, const engine::PreferenceStore& prefs);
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
