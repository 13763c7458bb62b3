/*
 * Decides how a gun can be obtained and records it, both in the save and in the run's gun data.
 * BuyWithCoins goes ahead only if TryBuy answers Bought, while UnlockByProgress and Give mark guns
 * without touching coins. Each of the three groups its store writes in one PreferenceTransaction.
 */
#include "game/menu/GunShop.h"

#include <algorithm>

#include "engine/prefs/PreferenceTransaction.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ShopEvents.h"
#include "game/core/TopCanvas.h"

namespace game::gunshop {

namespace pk = PreferenceKeys;

namespace {

// The run's own record of ownership follows the save; it is never cleared.
void MarkOwnedInRun(GunNames gun) {
    for (GunSpecs& specs : GameData::Current().gunSpecs) {
        if (specs.Name == gun) {
            specs.isUnlocked = true;
        }
    }
}

}  // namespace

int UnlockLevel(GunNames gun) {
    const auto* found = std::find_if(kProgressGuns.begin(), kProgressGuns.end(),
                                     [gun](const ProgressGun& entry) { return entry.gun == gun; });
    // 0 stands for "not a progress gun", so levels in the table must be above 0.
    return found == kProgressGuns.end() ? 0 : found->classicLevel;
}

int CoinPrice(GunNames gun) {
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    // The unlock level wins over the data: a progress gun gives -1 whatever its BuyRequirement
    // says.
    return specs == nullptr || UnlockLevel(gun) > 0 ? -1 : specs->BuyRequirement;
}

bool IsGunNumber(int number) { return number >= 0 && number < Count<GunNames>; }

Purchase TryBuy(const engine::PreferenceStore& store, GunNames gun) {
    if (IsGunOwned(store, gun)) {
        return Purchase::Owned;
    }
    const int price = CoinPrice(gun);
    if (price < 0) {
        return Purchase::Locked;
    }
    // Having exactly the price is enough.
    return Coins(store) < price ? Purchase::NotEnoughCoins : Purchase::Bought;
}

Purchase BuyWithCoins(engine::PreferenceStore& store, GunNames gun) {
    const Purchase outcome = TryBuy(store, gun);
    if (outcome != Purchase::Bought) {
        return outcome;
    }
    const int price = CoinPrice(gun);
    {
        // The block ends the transaction before the event below is raised, so listeners run after
        // the purchase is written.
        engine::PreferenceTransaction save(store);
        MarkGunOwned(store, gun);
        AddCoins(store, -price);
        AddToCounter(store, pk::pk_GunBought, 1);
    }
    MarkOwnedInRun(gun);
    TopCanvas::OfferCoinBundlesCounter = SaturatingAdd(TopCanvas::OfferCoinBundlesCounter, 1);
    ShopEvents::CoinsSpentEvent->Raise(price);
    return outcome;
}

std::vector<GunNames> UnlockByProgress(engine::PreferenceStore& store) {
    const int progress = store.GetInt(PrefabManagerSO::getModeLevelsPrefsKey(GameMode::C));
    std::vector<GunNames> opened;
    engine::PreferenceTransaction save(store);
    for (const ProgressGun& entry : kProgressGuns) {
        // A stored progress of 20 opens the Blaster and the Carbine, but not the CQ16 at 30.
        if (progress < entry.classicLevel) {
            continue;
        }
        if (!IsGunOwned(store, entry.gun)) {
            MarkGunOwned(store, entry.gun);
            store.SetInt(pk::GunNameKey(entry.gun), static_cast<int>(entry.gun));
            opened.push_back(entry.gun);
        }
        // Outside the test above, so guns owned from an earlier run are marked in this one too.
        MarkOwnedInRun(entry.gun);
    }
    return opened;
}

// Ownership is not checked, so `counted` is added even for a gun already owned.
void Give(engine::PreferenceStore& store, GunNames gun, int counted) {
    {
        engine::PreferenceTransaction save(store);
        MarkGunOwned(store, gun);
        AddToCounter(store, pk::pk_GunBought, counted);
    }
    MarkOwnedInRun(gun);
}

}  // namespace game::gunshop
