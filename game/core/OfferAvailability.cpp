/*
 * Works out from the saved preferences whether each deal is still for sale. The tests build on two
 * helpers, one for a purchase key that is still 0 and one for a set of guns of which none is
 * owned, and the packs combine these with the remove-ads test. Nothing is kept between calls, so a
 * purchase counts as soon as the store holds it. IsOfferAvailable picks the test for a kind.
 */
#include "game/core/OfferAvailability.h"

#include <initializer_list>
#include <string_view>

#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Any stored value other than 0 counts as bought, a negative one too.
bool Zero(const engine::PreferenceStore& prefs, std::string_view key) { return prefs.GetInt(key) == 0; }

// A gun pack is for sale while none of its guns is owned and the all-guns purchase was not made.
bool NoneOwned(const engine::PreferenceStore& prefs, std::initializer_list<GunNames> guns) {
    // One owned gun is enough to close the whole pack, however many others are missing.
    for (GunNames gun : guns) {
        if (IsGunOwned(prefs, gun)) {
            return false;
        }
    }
    return Zero(prefs, pk::pk_AllGuns);
}

}  // namespace

bool OfferAvailability::IsOfferRemoveAdsAvailable(const engine::PreferenceStore& prefs) {
    // Ads can be removed under either of two keys, and both must still be 0.
    return Zero(prefs, pk::pk_ADSUNLOCK) && Zero(prefs, pk::pk_removeAds);
}

bool OfferAvailability::IsOfferBestChoiceAvailable(const engine::PreferenceStore& prefs) {
    // The pack's own key at 0 is enough by itself. With that key at 1 the offer stays only while
    // the all-guns key and both ad keys are 0; setting one of those three then ends it.
    return Zero(prefs, pk::pk_BestChoiceOffer) || (Zero(prefs, pk::pk_AllGuns) && IsOfferRemoveAdsAvailable(prefs));
}

bool OfferAvailability::IsOfferMegapackAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_MegaBundle) ||
           (Zero(prefs, pk::pk_AllGuns) && Zero(prefs, pk::pk_UnlockLevels) && IsOfferRemoveAdsAvailable(prefs));
}

bool OfferAvailability::IsOfferAllGunsAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_AllGuns);
}

bool OfferAvailability::IsOfferAllLevelsAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_UnlockLevels);
}

bool OfferAvailability::IsOfferRareBottlesAvailable(const engine::PreferenceStore& prefs) {
    return Zero(prefs, pk::pk_StoreSpecialBottles);
}

bool OfferAvailability::IsOfferHMGAvailable(const engine::PreferenceStore& prefs) {
    return NoneOwned(prefs, {GunNames::HMG});
}

bool OfferAvailability::IsOfferHMGPDRAvailable(const engine::PreferenceStore& prefs) {
    // Owning the HMG ends this pack and the single HMG offer, while owning just the PDR ends this
    // one and leaves the other.
    return NoneOwned(prefs, {GunNames::HMG, GunNames::PDR});
}

bool OfferAvailability::IsOfferEconomyPackAvailable(const engine::PreferenceStore& prefs) {
    // All three parts must hold: owning the Sniper, the all-guns purchase or removed ads each end
    // this pack even if it was never bought.
    return Zero(prefs, pk::pk_economyPack) && NoneOwned(prefs, {GunNames::Sniper}) && IsOfferRemoveAdsAvailable(prefs);
}

bool OfferAvailability::IsOfferDoubleGunsPackAvailable(const engine::PreferenceStore& prefs) {
    return NoneOwned(prefs, {GunNames::Blaster, GunNames::Carbine});
}

bool OfferAvailability::IsOfferMiniGunsPackAvailable(const engine::PreferenceStore& prefs) {
    return NoneOwned(prefs, {GunNames::CQ16, GunNames::Revolver, GunNames::Shotgun});
}

bool OfferAvailability::IsOfferAvailable(OfferKind kind, const engine::PreferenceStore& prefs) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new kind here.
    switch (kind) {
        case OfferKind::AllGuns:
            return IsOfferAllGunsAvailable(prefs);
        case OfferKind::AllLevels:
            return IsOfferAllLevelsAvailable(prefs);
        case OfferKind::BestChoice:
            return IsOfferBestChoiceAvailable(prefs);
        case OfferKind::RareBottles:
            return IsOfferRareBottlesAvailable(prefs);
        case OfferKind::HMG:
            return IsOfferHMGAvailable(prefs);
        case OfferKind::HMGPDR:
            return IsOfferHMGPDRAvailable(prefs);
        case OfferKind::MegaPack:
            return IsOfferMegapackAvailable(prefs);
        case OfferKind::RemoveAds:
            return IsOfferRemoveAdsAvailable(prefs);
        case OfferKind::EconomyPack:
            return IsOfferEconomyPackAvailable(prefs);
        case OfferKind::DoubleGunsPack:
            return IsOfferDoubleGunsPackAvailable(prefs);
        case OfferKind::MiniGunsPack:
            return IsOfferMiniGunsPackAvailable(prefs);
        case OfferKind::AllModes:
        case OfferKind::CoinBundles:
        case OfferKind::SpecialDiscount:
            break;
    }
    return true;
}

}  // namespace game
