/*
 * Runs the gun panel and the gun side of the store: browsing, selecting, buying with coins and
 * unlocking by rewarded videos. Browsing goes through OnGunSelector, which stores the wanted
 * number in the state keeper, and on to OnGunSelectorSub, which wraps it, copies it to
 * lastSelected and redraws. Selecting, buying and video requests then act on lastSelected, so they
 * concern the gun the player sees. Ownership and the selected gun live in the preferences; each
 * change is written there first and the panel redrawn afterwards, because the redraw reads them
 * back.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/GunShop.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuTutorial.h"
#include "game/menu/MenuRewardedButtons.h"
#include "game/menu/StoreGunList.h"
#include "game/services/AdsController.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Seconds the gun panel's not-enough-coins note stays up.
constexpr float kNoteSeconds = 2.0f;

// The remainder in C++ keeps the sign of the dividend, hence the added count and second remainder.
// With 10 guns, -1 gives -1, then 9, and stays 9; 10 gives 0, then 10, then 0.
int Wrapped(int index) {
    constexpr int count = Count<GunNames>;
    return ((index % count) + count) % count;
}

}  // namespace

// The stored number is checked for range before it is cast and looked up as a gun. The fallback
// leaves the preference untouched, so the check is repeated on the next call.
GunNames MainMenuControl::SelectedGun() {
    const auto& prefs = engine::Preferences::Get();
    const int stored = prefs.GetInt(pk::pk_GunNo);
    if (!gunshop::IsGunNumber(stored) || !IsGunOwned(prefs, static_cast<GunNames>(stored))) {
        // A stored 0 falls back quietly; any other unusable number is logged.
        if (stored != 0) {
            engine::Log::Warning("The stored gun " + std::to_string(stored) + " is not owned; the Pistol is shown");
        }
        return GunNames::Pistol;
    }
    return static_cast<GunNames>(stored);
}

void MainMenuControl::OnGunSelector(int index) {
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        return;
    }
    // The raw index may be out of range here; OnGunSelectorSub wraps it in place. That is why the
    // lines after that call read currentSelected again and do not use index.
    keeper->currentSelected = index;
    OnGunSelectorSub(index);
    CheckGunUnlock_on_RewardedVideo(keeper->currentSelected);
    if (MainMenuTutorial* tutorial = InstanceOf<MainMenuTutorial>();
        tutorial != nullptr && static_cast<GunNames>(keeper->currentSelected) == GunNames::Revolver) {
        tutorial->TutorialRevolverSelect();
    }
}

void MainMenuControl::OnGunSelectorSub(int /*index*/) {
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        return;
    }
    // Outside the guns, as -1 from a level that suggested none would be, the list wraps round.
    keeper->currentSelected = Wrapped(keeper->currentSelected);
    // Before anything reads the tracks: they are loaded for the gun about to be shown, not the one before.
    keeper->lastSelected = keeper->currentSelected;
    // Relies on lastSelected having been set just above: accessory levels are loaded only for the
    // gun that matches it.
    refCheckIfUnlocked(keeper->currentSelected);
    if (gunView != nullptr) {
        // The view gets two guns, the one on show and the one the next level hands over, which
        // differ while the player browses.
        gunView->Show(static_cast<GunNames>(keeper->currentSelected), SelectedGun());
    }
    if (MenuRewardedButtons* rewarded = Owner().GetComponent<MenuRewardedButtons>()) {
        rewarded->ShowGunPanelTrio();
    }
    // Comes last because the hint depends on whether the gun now shown is the selected one.
    ShowGunTutorialHint();
}

void MainMenuControl::Gun_selection_arrows_right() {
    // The arrows step from the gun on show, however it was reached.
    if (const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        // Right from the last gun leads to number 0, and left from 0 to the last. Wrapping here as
        // well keeps num itself in range.
        num = Wrapped(keeper->currentSelected + 1);
        Click(true);
        OnGunSelector(num);
    }
}

void MainMenuControl::Gun_selection_arrows_left() {
    if (const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        num = Wrapped(keeper->currentSelected - 1);
        Click(false);
        OnGunSelector(num);
    }
}

void MainMenuControl::pickGunCategoryTab(int category) {
    // The keeper is tested here, before the click, which is why it is used further down without
    // another check.
    if (category < 0 || category >= Count<GunCategory> || InstanceOf<MainMenuAutonomous>() == nullptr) {
        return;
    }
    Click(true);
    // A tab shows its first gun, so the gun on show always belongs to the tab that is open.
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    // A gun missing from the catalogue counts as belonging to no tab, so the search below still
    // runs.
    const GunSpecs* shown = GameData::Current().FindGun(static_cast<GunNames>(keeper->currentSelected));
    if (shown != nullptr && static_cast<int>(shown->gunCategory) == category) {
        return;
    }
    // The first match in catalogue order wins. A category without guns leaves the gun on show as
    // it was.
    for (const GunSpecs& specs : GameData::Current().gunSpecs) {
        if (static_cast<int>(specs.gunCategory) == category) {
            OnGunSelector(static_cast<int>(specs.Name));
            return;
        }
    }
}

void MainMenuControl::refCheckIfUnlocked(int index) {
    if (!gunshop::IsGunNumber(index)) {
        return;
    }
    const auto gun = static_cast<GunNames>(index);
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    // Accessory levels belong to the gun on show, so they are reloaded only when index is that gun
    // and it is owned. Buying gun 5 in the store while gun 2 is shown skips this, yet the store
    // entry of gun 5 is still refreshed below.
    if (keeper != nullptr && index == keeper->lastSelected && IsGunOwned(engine::Preferences::Get(), gun)) {
        keeper->CheckAccessoryLevels();
    }
    if (storeGuns != nullptr) {
        storeGuns->Refresh(gun);
    }
}

void MainMenuControl::refStoreGunBtnStates() {
    if (storeGuns != nullptr) {
        storeGuns->RefreshAll();
    }
}

void MainMenuControl::SelectGun() {
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    auto& prefs = engine::Preferences::Get();
    if (keeper == nullptr || !IsGunOwned(prefs, static_cast<GunNames>(keeper->lastSelected))) {
        return;
    }
    Click(true);
    // Must be stored before the redraw at the end, which calls SelectedGun and would otherwise
    // still find the previous choice.
    prefs.SetInt(pk::pk_GunNo, keeper->lastSelected);
    engine::Log::Info("Selected the " + ToString(static_cast<GunNames>(keeper->lastSelected)));
    Alaytics_Events("Gun_" + ToString(static_cast<GunNames>(keeper->lastSelected)));
    OnGunSelectorSub(0);
}

bool MainMenuControl::OnBuyGun() {
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        return false;
    }
    const auto gun = static_cast<GunNames>(keeper->lastSelected);
    // BuyWithCoins decides the outcome. On success the coin display is refreshed before the panel;
    // results other than the two named end without any notice.
    switch (gunshop::BuyWithCoins(engine::Preferences::Get(), gun)) {
        case gunshop::Purchase::Bought:
            engine::Log::Info("Bought the " + ToString(gun) + " for " + std::to_string(gunshop::CoinPrice(gun)));
            keeper->RefreshGameCoins();
            OnGunSelectorSub(0);
            OnGunPurchase();
            return true;
        case gunshop::Purchase::NotEnoughCoins:
            if (gunView != nullptr && gunView->NotEnoughCoin != nullptr) {
                gunView->NotEnoughCoin->SetActive(true);
                // Restarts the countdown. Without it, a second refused press 1.5 seconds after the
                // first would lose its note after half a second, when the first timer ran out; now
                // the note stays for the full 2 seconds.
                CancelInvoke("CoinsText");
                Invoke("CoinsText", kNoteSeconds);
            }
            return false;
        default:
            return false;
    }
}

bool MainMenuControl::OnBuyGun(int index) {
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr || !gunshop::IsGunNumber(index)) {
        return false;
    }
    const auto gun = static_cast<GunNames>(index);
    switch (gunshop::BuyWithCoins(engine::Preferences::Get(), gun)) {
        case gunshop::Purchase::Bought:
            engine::Log::Info("Bought the " + ToString(gun) + " in the store");
            keeper->RefreshGameCoins();
            // The bought gun need not be the one on show, so its store entry is refreshed by index
            // first and the gun panel is then redrawn for its own gun.
            refCheckIfUnlocked(index);
            OnGunSelectorSub(0);
            OnGunPurchase();
            return true;
        case gunshop::Purchase::NotEnoughCoins:
            // Short of coins, the player is taken to where coins are sold; the keeper's record is
            // set along with the visible tab so the two agree.
            keeper->currentStoreTab = StoreTabs::tabBtnCoins;
            SetStoreTabs(StoreTabs::tabBtnCoins);
            return false;
        default:
            return false;
    }
}

void MainMenuControl::CoinsText() {
    if (gunView != nullptr && gunView->NotEnoughCoin != nullptr) {
        gunView->NotEnoughCoin->SetActive(false);
    }
}

// Shared by both coin purchases and the video unlock, so they sound alike; without an audio source
// the purchase still stands.
void MainMenuControl::OnGunPurchase() {
    if (Audio_BtnFwd != nullptr) {
        Audio_BtnFwd->PlayOneShot(SoundLibrary::Get(SoundId::UnlockJingle));
    }
}

// Hands over a gun without touching coins. Ownership is written before the offers, the store entry
// and the panel are brought up to date, since they follow from it.
void MainMenuControl::BuyOneGunDelegate(GunNames name) {
    gunshop::Give(engine::Preferences::Get(), name, 1);
    CheckGunOffers();
    refCheckIfUnlocked(static_cast<int>(name));
    OnGunSelectorSub(0);
}

// Writes no ownership itself: it redraws the store list and the shown gun from what is already
// stored.
void MainMenuControl::BuyAllGuns() {
    refStoreGunBtnStates();
    OnGunSelectorSub(0);
}

void MainMenuControl::CheckWeaponsSystem() {
    // Done before the keeper is looked up, so the store's buttons are brought up to date even when
    // there is no keeper.
    refStoreGunBtnStates();
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        return;
    }
    // A level that sent the player here shows the gun it suggested; with none suggested, the gun in hand.
    const int suggested = MainMenuAutonomous::GunToUnlock;
    // Cleared whether or not it is used, so a suggestion counts for one visit only.
    MainMenuAutonomous::GunToUnlock = -1;
    // Both conditions are needed: a valid number left over without toGunSelection is dropped, and
    // the player sees the selected gun.
    const bool fromLevel = toGunSelection && gunshop::IsGunNumber(suggested);
    keeper->lastSelected = fromLevel ? suggested : static_cast<int>(SelectedGun());
    OnGunSelector(keeper->lastSelected);
}

// Records the number only; the counter itself changes when a video pays.
void MainMenuControl::CheckGunUnlock_on_RewardedVideo(int gun_num) { gunNum = gun_num; }

void MainMenuControl::WatchVideo_To_unlock_guns() {
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    // A gun already owned needs no video, so no request is made and the flag stays as it was.
    if (keeper == nullptr || IsGunOwned(engine::Preferences::Get(), static_cast<GunNames>(keeper->lastSelected))) {
        return;
    }
    Click(true);
    gunNum = keeper->lastSelected;
    // The payout is refused while this is false, so it has to be set before the video is
    // requested.
    gun_rv_bool = true;
    // The purpose goes with the request: a video that closes while it is being shown must already pay this gun.
    AdsController::Get().ShowRewardedVideoAd(AdsController::kGunVideoOption);
}

void MainMenuControl::UpdateGunUnlock_After_RewardedVideo() {
    if (!gun_rv_bool || !gunshop::IsGunNumber(gunNum)) {
        engine::Log::Warning("A gun video paid with no gun video asked for: nothing is given");
        return;
    }
    // Cleared before anything is given, so one request pays once; a second payout for it ends in
    // the warning above.
    gun_rv_bool = false;
    const auto gun = static_cast<GunNames>(gunNum);
    auto& prefs = engine::Preferences::Get();
    // The counter holds the videos still to watch and runs downwards. A stored 3 becomes 2 and the
    // gun stays locked; a stored 1 becomes 0 and the gun is given.
    const int videosLeft = prefs.GetInt(pk::GunVideoCounterKey(gun)) - 1;
    prefs.SetInt(pk::GunVideoCounterKey(gun), videosLeft);
    // A gun that came to be owned in the meantime is not given again, though its counter has still
    // gone down.
    if (videosLeft <= 0 && !IsGunOwned(prefs, gun)) {
        // The gun the counter belongs to, and no other.
        gunshop::Give(prefs, gun, 1);
        prefs.SetInt(pk::GunNameKey(gun), gunNum);
        engine::Log::Info("Videos gave the " + ToString(gun));
        OnGunPurchase();
    }
    // Runs whether or not the gun was given, so the store entry and the panel are redrawn after
    // each paid video.
    refCheckIfUnlocked(gunNum);
    OnGunSelectorSub(0);
}

}  // namespace game
