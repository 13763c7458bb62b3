/*
 * Decides on each occasion whether a deal comes up, and places its panel. The counting methods
 * first rule out the guided first run and deals no longer for sale, then count the occasion where
 * the deal has a count, and end in PopUpOffer. PopUpOffer makes neither check itself, so a direct
 * call shows the deal regardless. Most counts live in the Offers object and start at 0 with it;
 * the economy pack's is in the save and the coin bundles' is in TopCanvas. Panels on screen are
 * found through the shared displayed list.
 */
#include "game/core/Offers.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/OfferAnimationType.h"
#include "game/core/OfferAvailability.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"

namespace game {

namespace {

using Available = OfferAvailability;

// Stored economy-pack occasions before the one that shows it.
constexpr int kEconomyPackSkips = 3;

const engine::PreferenceStore& Prefs() { return engine::Preferences::Get(); }

}  // namespace

bool Offers::IsTutorialRunning() { return MainMenuAutonomousStatics::TutorialRound.Get(); }

bool Offers::CloseTopOffer() {
    auto& shown = displayed.Get();
    // Walks from the back because new panels are appended there, and passes over dead references
    // and panels already on their way out.
    for (auto offer = shown.rbegin(); offer != shown.rend(); ++offer) {
        if (*offer && !(*offer)->IsClosing()) {
            (*offer)->CloseOffer();
            // The loop has to end here: CloseOffer takes the panel out of this same list, which
            // invalidates the iterators.
            return true;
        }
    }
    return false;
}

// Occasions in the guided first run, or while the deal is not for sale, are not counted. With
// period 3 the counter goes 0 to 1 and 1 to 2 without a panel, then the third call finds 2, resets
// it to 0 and shows the offer. Period 1 shows it on every counted occasion.
engine::GameObject* Offers::CountRound(int& counter, int period, bool available, OfferKind kind) {
    if (IsTutorialRunning() || !available) {
        return nullptr;
    }
    const int before = counter;
    counter = before + 1;
    if (before < period - 1) {
        return nullptr;
    }
    // Reset before placing, so a round whose panel can't be placed is used up as well.
    counter = 0;
    return PopUpOffer(kind);
}

engine::GameObject* Offers::OfferSpecialDiscountIncrementer() {
    return CountRound(OfferSpecialDiscountCounter, 7, true, OfferKind::SpecialDiscount);
}

engine::GameObject* Offers::OfferCoinBundlesIncrementer() {
    // The count is kept outside this class. However far above 0 it is, it yields one panel and is
    // then cleared; during the guided first run it is left as it stands.
    if (IsTutorialRunning() || TopCanvas::OfferCoinBundlesCounter.Get() <= 0) {
        return nullptr;
    }
    TopCanvas::OfferCoinBundlesCounter = 0;
    return PopUpOffer(OfferKind::CoinBundles);
}

engine::GameObject* Offers::OfferBestChoiceIncrementer() {
    // Checked before the count, so an occasion on which the deal can't be shown doesn't use up its
    // single showing.
    if (IsTutorialRunning() || !Available::IsOfferBestChoiceAvailable(Prefs())) {
        return nullptr;
    }
    // Once a run: the count goes on and is never reset.
    return OfferBestChoiceCounter++ == 0 ? PopUpOffer(OfferKind::BestChoice) : nullptr;
}

engine::GameObject* Offers::OfferMegapackIncrementer() {
    return CountRound(OfferMegapackCounter, 5, Available::IsOfferMegapackAvailable(Prefs()), OfferKind::MegaPack);
}

engine::GameObject* Offers::OfferAllGunsIncrementer() {
    return CountRound(OfferGunsUnlockCounter, 5, Available::IsOfferAllGunsAvailable(Prefs()), OfferKind::AllGuns);
}

engine::GameObject* Offers::OfferHMGIncrementer() {
    return CountRound(OfferHMGCounter, 9, Available::IsOfferHMGAvailable(Prefs()), OfferKind::HMG);
}

engine::GameObject* Offers::OfferHMGPDRIncrementer() {
    return CountRound(OfferPDRCounter, 1, Available::IsOfferHMGPDRAvailable(Prefs()), OfferKind::HMGPDR);
}

engine::GameObject* Offers::OfferAllLevelsIncrementer() {
    return CountRound(OfferAllLevelsCounter, 3, Available::IsOfferAllLevelsAvailable(Prefs()), OfferKind::AllLevels);
}

engine::GameObject* Offers::OfferRareBottlesIncrementer() {
    if (IsTutorialRunning() || !Available::IsOfferRareBottlesAvailable(Prefs())) {
        return nullptr;
    }
    return PopUpOffer(OfferKind::RareBottles);
}

engine::GameObject* Offers::OfferRemoveAdsIncrementer() {
    if (IsTutorialRunning() || !Available::IsOfferRemoveAdsAvailable(Prefs())) {
        return nullptr;
    }
    return PopUpOffer(OfferKind::RemoveAds);
}

engine::GameObject* Offers::OfferEconomyPackIncrementer() {
    auto& prefs = engine::Preferences::Get();
    if (IsTutorialRunning() || !Available::IsOfferEconomyPackAvailable(prefs)) {
        return nullptr;
    }
    // A count below none (a hand-edited save) counts from the start again.
    const int stored = std::max(0, prefs.GetInt(PreferenceKeys::pk_OfferEconomyPackCounter));
    // Stored counts 0, 1 and 2 are raised to 1, 2 and 3 without a panel; the fourth occasion finds
    // 3, clears the count and shows the offer.
    if (stored < kEconomyPackSkips) {
        prefs.SetInt(PreferenceKeys::pk_OfferEconomyPackCounter, stored + 1);
        return nullptr;
    }
    prefs.SetInt(PreferenceKeys::pk_OfferEconomyPackCounter, 0);
    return PopUpOffer(OfferKind::EconomyPack);
}

engine::GameObject* Offers::OfferDoubleGunsPackIncrementer() {
    return CountRound(OfferDoubleGunsPackCounter, 3, Available::IsOfferDoubleGunsPackAvailable(Prefs()),
                      OfferKind::DoubleGunsPack);
}

engine::GameObject* Offers::OfferMiniGunsPackIncrementer() {
    return CountRound(OfferMiniGunsPackCounter, 4, Available::IsOfferMiniGunsPackAvailable(Prefs()),
                      OfferKind::MiniGunsPack);
}

engine::GameObject* Offers::PopUpOffer(OfferKind kind) {
    // Matched by the kind written into each panel below, not by its template.
    for (const auto& offer : displayed.Get()) {
        if (offer && offer->kind == kind && !offer->IsClosing()) {
            return &offer->Owner();
        }
    }
    // Indexed by the number of the kind, so the templates must be filled in the order of
    // OfferKind.
    const engine::Template& panel = templates[static_cast<std::size_t>(kind)];
    const std::string name(OfferTemplateName(kind));
    if (OfferPlacementPanel == nullptr || !panel) {
        engine::Log::Warning("The offer " + name + " has no panel to show; it is left out");
        return nullptr;
    }
    engine::GameObject* placed = panel.Instantiate(OfferPlacementPanel);
    auto* animation = placed != nullptr ? placed->GetComponent<OfferAnimationType>() : nullptr;
    if (animation == nullptr) {
        engine::Log::Warning("The panel of the offer " + name + " cannot slide in; it is left out");
        // Without the component nothing could close this panel or list it as displayed, so it is
        // not left on screen.
        if (placed != nullptr) {
            engine::Destroy(placed);
        }
        return nullptr;
    }
    // Set before the panel enters the displayed list, since the search above compares this field;
    // otherwise it would still hold the template's value.
    animation->kind = kind;
    animation->SlideIn();
    animation->IsDisplayingOffer(true);
    return placed;
}

}  // namespace game
