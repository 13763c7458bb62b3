/*
 * Answers whether an offer can still be shown, from saved integers where zero means not bought and
 * from the owned guns. Each answer is worked out afresh from the store passed in and nothing is
 * written, so a purchase counts as soon as it is saved there. The bundles reuse the remove-ads
 * answer, and the gun packs share NoneOwned.
 */
#include "game/panels/level/InGameOfferAvailability.h"

#include <initializer_list>
#include <string_view>

#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

bool Zero(const engine::PreferenceStore& prefs, std::string_view key) { return prefs.GetInt(key) == 0; }

// A gun pack is for sale while none of its guns is owned and the all-guns purchase was not made.
bool NoneOwned(const engine::PreferenceStore& prefs, std::initializer_list<GunNames> guns) {
    // One owned gun is enough to withdraw a whole pack, even if the others in it are still
    // missing.
    for (GunNames gun : guns) {
        if (IsGunOwned(prefs, gun)) {
            return false;
        }
    }
    return Zero(prefs, pk::pk_AllGuns);
}

}  // namespace

bool InGameOfferAvailability::IsOfferRemoveAdsAvailable(const engine::PreferenceStore& prefs) {
    // Ads can be removed under either key, so both must be zero. Changing this also changes the
    // bundles that call it.
    return Zero(prefs, pk::pk_ADSUNLOCK) && Zero(prefs, pk::pk_removeAds);
}

bool InGameOfferAvailability::IsOfferBestChoiceAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_BestChoiceOffer) || (Zero(prefs, pk::pk_AllGuns) && IsOfferRemoveAdsAvailable(prefs));
}

bool InGameOfferAvailability::IsOfferMegapackAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_MegaBundle) ||
           (Zero(prefs, pk::pk_AllGuns) && Zero(prefs, pk::pk_UnlockLevels) && IsOfferRemoveAdsAvailable(prefs));
}

bool InGameOfferAvailability::IsOfferAllGunsAvailable(const engine::PreferenceStore& prefs) {
    // Looks at the purchase alone: a player who owns some guns singly is still offered all of
    // them.
    return Zero(prefs, pk::pk_AllGuns);
}

bool InGameOfferAvailability::IsOfferAllLevelsAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_UnlockLevels);
}

bool InGameOfferAvailability::IsOfferRareBottlesAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_StoreSpecialBottles);
}

bool InGameOfferAvailability::IsOfferHMGAvailable(const engine::PreferenceStore& prefs) {
    // Goes through NoneOwned even for one gun, so that the all-guns purchase withdraws it too.
    return NoneOwned(prefs, {GunNames::HMG});
}

bool InGameOfferAvailability::IsOfferHMGPDRAvailable(const engine::PreferenceStore& prefs) {
    // Owning only the PDR ends this offer but not the HMG one; owning the HMG ends both.
    return NoneOwned(prefs, {GunNames::HMG, GunNames::PDR});
}

bool InGameOfferAvailability::IsOfferEconomyPackAvailable(const engine::PreferenceStore& prefs) {
    // Any one part already held ends the offer: the pack itself, the sniper, all guns, or the
    // removal of ads.
    return Zero(prefs, pk::pk_economyPack) && NoneOwned(prefs, {GunNames::Sniper}) && IsOfferRemoveAdsAvailable(prefs);
}

bool InGameOfferAvailability::IsOfferDoubleGunsPackAvailable(const engine::PreferenceStore& prefs) {
    return NoneOwned(prefs, {GunNames::Blaster, GunNames::Carbine});
}

bool InGameOfferAvailability::IsOfferMiniGunsPackAvailable(const engine::PreferenceStore& prefs) {
    return NoneOwned(prefs, {GunNames::CQ16, GunNames::Revolver, GunNames::Shotgun});
}

}  // namespace game
