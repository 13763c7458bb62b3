/*
 * Checks which offers are still for sale for a given save. Availability asks each rule about one
 * preference store and packs the answers into a row of digits, so that a case can state the effect
 * of a purchase on all offers at once, including those that must not change. Each case writes its
 * purchases into an empty store first and is then compared with its expected row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/core/OfferAvailability.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using OfferRules = OfferAvailability;

// The eleven answers in one line: remove ads, best choice, mega pack, all guns, all levels, rare bottles, HMG,
// HMG + PDR, economy pack, double guns, mini guns.
std::string Availability(const engine::PreferenceStore& prefs) {
    // A digit's position identifies its offer, so reordering the calls changes the meaning of each
    // expected string.
    std::string answers;
    for (bool available :
         {OfferRules::IsOfferRemoveAdsAvailable(prefs), OfferRules::IsOfferBestChoiceAvailable(prefs),
          OfferRules::IsOfferMegapackAvailable(prefs), OfferRules::IsOfferAllGunsAvailable(prefs),
          OfferRules::IsOfferAllLevelsAvailable(prefs), OfferRules::IsOfferRareBottlesAvailable(prefs),
          OfferRules::IsOfferHMGAvailable(prefs), OfferRules::IsOfferHMGPDRAvailable(prefs),
          OfferRules::IsOfferEconomyPackAvailable(prefs), OfferRules::IsOfferDoubleGunsPackAvailable(prefs),
          OfferRules::IsOfferMiniGunsPackAvailable(prefs)}) {
        answers += available ? '1' : '0';
    }
    return answers;
}

TEST(OfferAvailability, EachOfferIsForSaleUntilItsPurchaseOrItsGunsAreOwned) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> set;
        const char* expected;
    };
    // Reading a row: owning the HMG gives 11111100111, where the zeros in the seventh and eighth
    // places close the HMG offer and the HMG + PDR offer. Owning the PDR closes only the eighth.
    const std::vector<Case> cases = {
        {"a new player", [](engine::PreferenceStore&) {}, "11111111111"},
        {"ads removed by video", [](auto& p) { p.SetInt(pk::pk_removeAds, 1); }, "01111111011"},
        {"ads unlocked and the two bundles bought",
         [](auto& p) {
             p.SetInt(pk::pk_ADSUNLOCK, 1);
             p.SetInt(pk::pk_BestChoiceOffer, 1);
             p.SetInt(pk::pk_MegaBundle, 1);
         },
         "00011111011"},
        {"all guns", [](auto& p) { p.SetInt(pk::pk_AllGuns, 1); }, "11101100000"},
        {"the bundles bought, nothing else",
         [](auto& p) {
             // The same two bundle flags that close their offers together with pk_ADSUNLOCK close
             // nothing here, so a bundle flag alone is not enough.
             p.SetInt(pk::pk_BestChoiceOffer, 1);
             p.SetInt(pk::pk_MegaBundle, 1);
         },
         "11111111111"},
        {"all levels and the rare bottles",
         [](auto& p) {
             p.SetInt(pk::pk_UnlockLevels, 1);
             p.SetInt(pk::pk_MegaBundle, 1);
             p.SetInt(pk::pk_StoreSpecialBottles, 1);
         },
         "11010011111"},
        {"the HMG", [](auto& p) { MarkGunOwned(p, GunNames::HMG); }, "11111100111"},
        {"the PDR", [](auto& p) { MarkGunOwned(p, GunNames::PDR); }, "11111110111"},
        {"the sniper", [](auto& p) { MarkGunOwned(p, GunNames::Sniper); }, "11111111011"},
        {"a carbine", [](auto& p) { MarkGunOwned(p, GunNames::Carbine); }, "11111111101"},
        {"a shotgun", [](auto& p) { MarkGunOwned(p, GunNames::Shotgun); }, "11111111110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per case keeps one case's purchases from closing offers in the next.
        engine::MemoryPreferenceStore prefs;
        c.set(prefs);
        EXPECT_EQ(Availability(prefs), c.expected);
    }
}

}  // namespace
}  // namespace game
