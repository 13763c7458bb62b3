#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

constexpr int kCarriedGuns = 10;

}  // namespace

void LevelManager::CheckWeaponsSystem() {
    const auto& prefs = engine::Preferences::Get();
    if (prefs.GetInt(pk::pk_AllGuns) == 1) {
        BuyAllGuns();
    }
    for (int gun = 1; gun < kCarriedGuns; ++gun) {
        if (prefs.GetInt(pk::GunOwnershipKey(gun)) == gun) {
            BuyOneGunDelegate(gun);
        }
    }
    CheckInGameInAppOffers();
}

void LevelManager::BuyAllGuns() {
    for (int gun = 1; gun < kCarriedGuns; ++gun) {
        BuyOneGunDelegate(gun);
    }
}

// "GunBought" grows by every owned gun at every level start; what reads it only asks whether it is above 0.
void LevelManager::BuyOneGunDelegate(int gun) {
    if (FPSController != nullptr) {
        FPSController->UnlockGun(gun);
    }
    auto& prefs = engine::Preferences::Get();
    {
        // The gun and the count of guns obtained are saved together.
        engine::PreferenceTransaction save(prefs);
        prefs.SetInt(pk::GunOwnershipKey(gun), gun);
        AddToCounter(prefs, pk::pk_GunBought, 1);
    }
    CheckInGameInAppOffers();
}

}  // namespace game
