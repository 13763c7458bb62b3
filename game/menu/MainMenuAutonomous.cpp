/*
 * Runs the menu's start-up and keeps what the menu shows about coins, mode locks and offers.
 * Start-up is one coroutine: it waits out any subscribing in progress, recomputes the fields from
 * the saved preferences, starts the music and last defers MMStartEvent. A check first writes its
 * own fields, then hands an event to Defer, which raises it once MainMenuControl has subscribed,
 * so handlers read finished values. Only the component registered in Instance starts up or listens
 * to daily tasks, rewards and coin spending.
 */
#include "game/menu/MainMenuAutonomous.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ShopEvents.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/MenuNotice.h"
#include "game/timed/DailyRewards.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

int Progress(GameMode mode) { return engine::Preferences::Get().GetInt(PrefabManagerSO::getModeLevelsPrefsKey(mode)); }

// An address that IsMenuLinkOpenable turns down is dropped silently, so a link left unset by the
// scene does nothing when pressed.
void OpenIfSet(const std::string& address) {
    if (IsMenuLinkOpenable(address)) {
        engine::Services::Intents().Open(address);
    }
}

}  // namespace

void MainMenuAutonomous::Awake() {
    // With the game not started yet, the splash scene is loaded and Instance stays without this
    // component. Start and OnEnable compare against Instance, so they then do nothing for it.
    if (!TopCanvas::hasGameStarted) {
        engine::LoadScene(GetBuildIndex(GameMap::Splash));
        return;
    }
    Instance = engine::Ref<MainMenuAutonomous>(this);
}

void MainMenuAutonomous::Start() {
    if (Instance.Get().Get() == this) {
        RestartChecks();
    }
}

void MainMenuAutonomous::OnEnable() {
    // Only the registered component listens. A second one would give the same gun or credit the
    // same coins again.
    if (Instance.Get().Get() != this) {
        return;
    }
    // A new task cycle opens the bonus level again while the menu is up.
    PlatformDailyTasks::checkAllModes->Add(this, &MainMenuAutonomous::CheckModeLocks);
    PlatformDailyTasks::buyScarL->Add(this, &MainMenuAutonomous::BuyOneGun);
    DailyRewards::buyGunSingle->Add(this, &MainMenuAutonomous::BuyOneGun);
    ShopEvents::CoinsSpentEvent->Add(this, &MainMenuAutonomous::CreditCoinsSpent);
}

void MainMenuAutonomous::OnDisable() {
    PlatformDailyTasks::checkAllModes->Remove(this, &MainMenuAutonomous::CheckModeLocks);
    PlatformDailyTasks::buyScarL->Remove(this, &MainMenuAutonomous::BuyOneGun);
    DailyRewards::buyGunSingle->Remove(this, &MainMenuAutonomous::BuyOneGun);
    ShopEvents::CoinsSpentEvent->Remove(this, &MainMenuAutonomous::CreditCoinsSpent);
}

void MainMenuAutonomous::OnDestroy() {
    // Clears the reference only while it still points here, so destroying an old menu can't erase
    // the registration of a newer one.
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<MainMenuAutonomous>();
    }
}

void MainMenuAutonomous::RestartChecks() {
    // A second run while the first still waits would start the music and the controller's start-up twice.
    if (!startUpRunning_) {
        StartCoroutine(StartUp());
    }
}

engine::Routine MainMenuAutonomous::StartUp() {
    startUpRunning_ = true;
    // Start-up holds back while the controller is in the middle of adding its handlers.
    co_await engine::WaitWhile{[] { return MainMenuControl::isSubscribingEvents.Get(); }};
    // The time scale is global, so a value such as 0 set for a pause would otherwise still apply
    // in the menu.
    engine::Time::SetTimeScale(1.0f);
    RefreshGameCoins();
    co_await engine::NextFrame{};
    CheckIfAllLevelsPurchased();
    CheckModeLocks();
    CheckGunOffers();
    CheckInMenuOffers();
    CheckWeaponsSystem();
    // A player who signed in once is signed in again at each start, without asking.
    if (TopCanvas* root = InstanceOf<TopCanvas>();
        root != nullptr && engine::Preferences::Get().GetInt(PreferenceKeys::pk_PlayerConnect) == 1) {
        root->GPGSignIN();
    }
    StartMusic();
    // Cleared before the last event is deferred, so a RestartChecks call made by one of its
    // handlers starts a new run instead of being ignored.
    startUpRunning_ = false;
    // Comes last because its handler opens a panel and refreshes the views, which read the fields
    // computed above.
    Defer(MMStartEvent);
}

void MainMenuAutonomous::StartMusic() {
    if (MenuMusic == nullptr) {
        return;
    }
    // Takes the music out of the listener's overall volume, so its loudness follows the source's
    // own volume.
    MenuMusic->SetIgnoreListenerVolume(true);
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetMusicVolume(MenuMusic);
        root->SetSFXVolume();
    }
    MenuMusic->Play();
}

engine::Routine MainMenuAutonomous::RaiseWhenHeard(engine::ProcessStatic<engine::Event<>>* event) {
    // The wait can span frames. The event is held by pointer, which stays valid because the events
    // passed in are static members, not locals of the caller.
    co_await engine::WaitUntil{[] { return MainMenuControl::HasSubscribed(); }};
    if (event->Get().HasHandlers()) {
        event->Get().Raise();
    }
}

void MainMenuAutonomous::Defer(engine::ProcessStatic<engine::Event<>>& event) {
    // Calls are not merged: two refreshes before the controller listens raise the event twice. As
    // the events carry no data and handlers read the current fields, both raises show the latest
    // state.
    StartCoroutine(RaiseWhenHeard(&event));
}

void MainMenuAutonomous::RefreshGameCoins() {
    auto& prefs = engine::Preferences::Get();
    // A negative balance is repaired in the save itself before the texts are made: a stored -50
    // becomes 0.
    if (prefs.GetInt(pk::pk_GameScore) < 0) {
        prefs.SetInt(pk::pk_GameScore, 0);
    }
    coinsTxt = coinsStoreTxt = std::to_string(Coins(prefs));
    Defer(RefreshCoinsEvent);
}

void MainMenuAutonomous::CheckIfAllLevelsPurchased() {
    // The all-levels offer is the only one shown on the main panel; the store's rows follow the save alone.
    const bool forSale = engine::Preferences::Get().GetInt(pk::pk_UnlockLevels) != pk::FlagSet;
    unlockAllLevelsOfferSetActive = forSale && !TutorialRound.Get();
    _UnlockLevelsOfferStoreInteractable = forSale;
    GameData::Current().catalogue.CheckIfAllLevelsUnlocked();
    CheckModeLocks();
    Defer(CheckIfAllLevelsPurchasedEvent);
}

void MainMenuAutonomous::CheckModeLocks() {
    const auto& prefs = engine::Preferences::Get();
    const PrefabManagerSO& catalogue = GameData::Current().catalogue;
    // A lock opens in one of two ways: its own unlock flag is set, or the mode before it has been
    // finished. With 30 levels in the list, 29 finished in mode C keep Rush locked and 30 open it.
    // Float looks at mode R in the same way, and Infinite at mode F.
    RushModeLockActive =
        !IsFlagSet(prefs, pk::pk_modeRushUnlocked) && Progress(GameMode::C) < catalogue.getTotalLevelCount();
    FloatModeLockActive =
        !IsFlagSet(prefs, pk::pk_modeFloatUnlocked) && Progress(GameMode::R) < catalogue.getTotalLevelCount();
    InfiniteModeLockActive = !IsFlagSet(prefs, pk::pk_modeInfiniteUnlocked) &&
                             Progress(GameMode::F) < catalogue.getTotalLevelCountInfinite();
    BonusModeLockActive = prefs.GetInt(pk::pk_bonusLevelPlayed) > 0;
    Defer(CheckModeLocksEvent);
}

void MainMenuAutonomous::CheckGunOffers() { Defer(CheckGunOffersEvent); }
void MainMenuAutonomous::CheckInMenuOffers() { Defer(CheckInMenuOffersEvent); }

// Sharing needs no network: the text is handed to the system (on the desktop, the clipboard) to send later.
void MainMenuAutonomous::OnAndroidTextSharingClick() {
    // Without an openable game address there is no link to send, so neither the share nor the
    // notice happens.
    if (!IsMenuLinkOpenable(gameURL)) {
        return;
    }
    const std::string text = ShareMessage(shareSubject, SharedGameAddress(gameURL, referrer));
    const bool shared = engine::Services::Intents().ShareText(text);
    if (shared) {
        engine::Log::Info("Shared: " + text);
    } else {
        engine::Log::Warning("Nothing shared: the system would not take the text");
    }
    if (notice != nullptr) {
        notice->Show(Caption(shared ? TextId::ShareCopied : TextId::ShareFailed));
    }
}

void MainMenuAutonomous::PrivacyPolicy() { OpenIfSet(privacyURL); }
void MainMenuAutonomous::KestrelmoorPlayStore() { OpenIfSet(developerURL); }
void MainMenuAutonomous::OpenLinkedIn() { OpenIfSet(linkedInURL); }
void MainMenuAutonomous::OpenYoutube() { OpenIfSet(youtubeURL); }
void MainMenuAutonomous::OpenFacebook() { OpenIfSet(facebookURL); }

}  // namespace game
