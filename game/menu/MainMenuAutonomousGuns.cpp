/*
 * Keeps gun ownership and upgrade levels in step between the saved preferences and the shared gun
 * specs in GameData. The save is the authority: gifts, the all-guns purchase and upgrades are
 * written there, and the specs are set to match for the running game. Changes of ownership are
 * then announced to MainMenuControl through events that wait for it to subscribe. Upgrades raise
 * no event and act on the gun in lastSelected, which has to be set before they are called.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/core/ShopEvents.h"
#include "game/menu/GunShop.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

GunSpecs* SpecsOf(int gun) {
    // Searches by Name instead of indexing, so the order of the specs need not follow the enum.
    // The pointer leads into GameData's own list, so writes through it change the shared specs; a
    // number without specs gives null.
    for (GunSpecs& specs : GameData::Current().gunSpecs) {
        if (static_cast<int>(specs.Name) == gun) {
            return &specs;
        }
    }
    return nullptr;
}

// The number of levels of one track of a gun's data.
int TrackLength(const GunSpecs& specs, pk::UpgradeTrack track) {
    switch (track) {
        case pk::UpgradeTrack::Damage:
            return static_cast<int>(specs.damage.DamageLevel.size());
        case pk::UpgradeTrack::Range:
            return static_cast<int>(specs.range.RangeLevel.size());
        case pk::UpgradeTrack::Magazine:
            return static_cast<int>(specs.magazine.MagazineBulletsLevel.size());
    }
    return 0;
}

void SelectLevel(GunSpecs& specs, pk::UpgradeTrack track, int level) {
    switch (track) {
        case pk::UpgradeTrack::Damage:
            // The stored index and the selected values are set together; changing one alone would
            // leave the specs describing two different levels.
            specs.damage.damageLevel = level;
            specs.damage.SelectDamageLevel(level);
            break;
        case pk::UpgradeTrack::Range:
            specs.range.rangeLevel = level;
            specs.range.SelectRangeLevel(level);
            break;
        case pk::UpgradeTrack::Magazine:
            specs.magazine.magazineLevel = level;
            specs.magazine.SelectMagzineBulletsLevel(level);
            break;
    }
}

constexpr pk::UpgradeTrack kTracks[] = {pk::UpgradeTrack::Damage, pk::UpgradeTrack::Range, pk::UpgradeTrack::Magazine};

}  // namespace

void MainMenuAutonomous::CreditCoinsSpent(int coins) {
    PlatformDailyTasks::Get().UpdateTaskKeys(DailyTaskType::CoinsSpend5000, coins);
}

void MainMenuAutonomous::CheckWeaponsSystem() {
    auto& prefs = engine::Preferences::Get();
    {
        engine::PreferenceTransaction save(prefs);
        for (const pk::GunVideoCounterInitial& counter : pk::GunVideoCountersInitial) {
            const std::string key = pk::GunVideoCounterKey(counter.gun);
            // Only a missing counter gets its starting value. Writing it at each start would wipe
            // out the videos a player has already watched.
            if (!prefs.HasKey(key)) {
                prefs.SetInt(key, counter.videos);
            }
        }
    }
    if (IsFlagSet(prefs, pk::pk_AllGuns)) {
        BuyAllGuns();
    }
    for (const GunNames gun : gunshop::UnlockByProgress(prefs)) {
        engine::Log::Info("Classic progress opens the " + ToString(gun));
    }
    // The save decides: every way a gun is obtained writes its key before anything else is told.
    for (GunSpecs& specs : GameData::Current().gunSpecs) {
        specs.isUnlocked = IsGunOwned(prefs, specs.Name);
    }
    Defer(CheckWeaponsSystemEvent);
}

void MainMenuAutonomous::BuyOneGun(GunNames name) {
    // The check comes before anything is saved, so a value outside the enum can't reach the
    // preferences.
    if (!IsDefined(name)) {
        engine::Log::Warning("A gift names no gun (" + std::to_string(static_cast<int>(name)) + "): nothing is given");
        return;
    }
    gunshop::Give(engine::Preferences::Get(), name, 1);
    CheckGunOffers();
    // This event carries the gun, so it can't go through Defer, which takes events without data.
    // The coroutine keeps its own copy of the gun while it waits.
    StartCoroutine(RaiseGiftWhenHeard(name));
}

engine::Routine MainMenuAutonomous::RaiseGiftWhenHeard(GunNames gun) {
    co_await engine::WaitUntil{[] { return MainMenuControl::HasSubscribed(); }};
    if (BuyOneGunEvent->HasHandlers()) {
        BuyOneGunEvent->Raise(gun);
    }
}

void MainMenuAutonomous::BuyAllGuns() {
    CheckGunOffers();
    auto& prefs = engine::Preferences::Get();
    {
        engine::PreferenceTransaction save(prefs);
        // Goes through the enum and not the specs, so a gun without specs is marked as owned too.
        for (int gun = 0; gun < Count<GunNames>; ++gun) {
            MarkGunOwned(prefs, static_cast<GunNames>(gun));
        }
        AddToCounter(prefs, pk::pk_GunBought, 1);
    }
    // The specs are updated here as well, so the running menu sees the guns as open without
    // another CheckWeaponsSystem.
    for (GunSpecs& specs : GameData::Current().gunSpecs) {
        specs.isUnlocked = true;
    }
    Defer(BuyAllGunsEvent);
}

void MainMenuAutonomous::UpgradeDamage() { Upgrade(pk::UpgradeTrack::Damage); }
void MainMenuAutonomous::UpgradeRange() { Upgrade(pk::UpgradeTrack::Range); }
void MainMenuAutonomous::UpgradeMagazine() { Upgrade(pk::UpgradeTrack::Magazine); }

void MainMenuAutonomous::Upgrade(pk::UpgradeTrack track) {
    GunSpecs* specs = SpecsOf(lastSelected);
    auto& prefs = engine::Preferences::Get();
    // An upgrade needs both specs and ownership; otherwise neither the save nor the specs change.
    if (specs == nullptr || !IsGunOwned(prefs, specs->Name)) {
        return;
    }
    // Raised from the level stored for this very gun, so an upgrade made before a restart is never written over.
    const int level = static_cast<int>(GetUpgradeLevel(prefs, specs->Name, track));
    // Levels count from 0, so a track of 4 ends at 3. A stored 2 gives 3, which is below 4, and is
    // raised; a stored 3 gives 4 and stops here. An empty track can't be raised at all.
    if (level + 1 >= TrackLength(*specs, track)) {
        return;
    }
    SetUpgradeLevel(prefs, specs->Name, track, ClampUpdateLevel(level + 1));
    SelectLevel(*specs, track, level + 1);
}

void MainMenuAutonomous::CheckAccessoryLevels() {
    GunSpecs* specs = SpecsOf(lastSelected);
    if (specs == nullptr) {
        return;
    }
    const auto& prefs = engine::Preferences::Get();
    // All three tracks are reloaded from the save, so the specs match the gun's stored upgrades
    // whatever was selected in them before.
    for (const pk::UpgradeTrack track : kTracks) {
        SelectLevel(*specs, track, static_cast<int>(GetUpgradeLevel(prefs, specs->Name, track)));
    }
}

}  // namespace game
