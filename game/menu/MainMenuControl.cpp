/*
 * Drives what the menu shows: which panel is open, what the back key closes, how a locked mode is
 * bought and when the views refresh. It subscribes to the events of MainMenuAutonomous when
 * enabled, and that keeper holds its notifications back until the subscription is complete.
 * MMStartEvent then opens the first panel and brings the views up to date. Static flags and
 * lastActivePanel carry the player's place from one opening of the menu to the next. Purchases
 * write the save first and then have the keeper recompute, so the display comes back through the
 * same events.
 */
#include "game/menu/MainMenuControl.h"
#include "game/core/SetActiveIfPresent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/Offers.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ShopEvents.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/menu/CoinDisplay.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/ModeBuyPanel.h"
#include "game/menu/ModeSelectionView.h"
#include "game/menu/OfferSlide.h"
#include "game/menu/StoreOffersList.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

using Keeper = MainMenuAutonomous;

// Asks for activity in the whole hierarchy: a panel that is switched on under a hidden parent
// doesn't count as shown.
bool IsShown(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

}  // namespace

bool MainMenuControl::HasSubscribed() {
    const MainMenuControl* control = InstanceOf<MainMenuControl>();
    // The keeper's deferred events wait on this. Both conditions are needed so that no event is
    // raised while only part of the handlers is in place.
    return control != nullptr && control->subscribed_ && !isSubscribingEvents.Get();
}

void MainMenuControl::Awake() {
    // Without a started game the splash scene takes over. Instance is not set to this component,
    // so OnEnable returns early and no handler is added.
    if (!TopCanvas::hasGameStarted) {
        engine::LoadScene(GetBuildIndex(GameMap::Splash));
        return;
    }
    Instance = engine::Ref<MainMenuControl>(this);
    BindMethod("CoinsText", &MainMenuControl::CoinsText);
    // A one-time request: it is cleared as it is read, so the next opening of the menu has the top
    // bar's first element again.
    if (islevelselect) {
        islevelselect = false;
        ShowTopBarFirstElement(false);
    }
    // Every way into a level writes the level again; a stale number must never pick one by accident.
    TopCanvas::LevelIndex = 15;
    engine::Log::Info("currentLevel " + std::to_string(engine::Preferences::Get().GetInt(
                                            PrefabManagerSO::getModeLevelsPrefsKey(GameMode::C))));
}

void MainMenuControl::OnEnable() {
    if (Instance.Get().Get() != this) {
        return;
    }
    Subscribe();
    if (LevelManager::MatchDrawMP == 1) {
        LevelManager::MatchDrawMP = 0;
    }
}

void MainMenuControl::OnDisable() { Unsubscribe(); }

void MainMenuControl::OnDestroy() {
    // OnDisable may have done this already; subscribed_ turns the second call into a no-op.
    Unsubscribe();
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<MainMenuControl>();
    }
}

void MainMenuControl::Subscribe() {
    // Guards against adding the handlers twice, which would make each event run its handler twice.
    if (subscribed_) {
        return;
    }
    isSubscribingEvents = true;
    Keeper::MMStartEvent->Add(this, &MainMenuControl::MMStartEvent);
    Keeper::RefreshCoinsEvent->Add(this, &MainMenuControl::RefreshCoinsEvent);
    Keeper::CheckIfAllLevelsPurchasedEvent->Add(this, &MainMenuControl::CheckIfAllLevelsPurchased);
    Keeper::CheckModeLocksEvent->Add(this, &MainMenuControl::CheckModeLocks);
    Keeper::CheckGunOffersEvent->Add(this, &MainMenuControl::CheckGunOffers);
    Keeper::CheckInMenuOffersEvent->Add(this, &MainMenuControl::CheckInMenuOffers);
    Keeper::CheckWeaponsSystemEvent->Add(this, &MainMenuControl::CheckWeaponsSystem);
    Keeper::BuyOneGunEvent->Add(this, &MainMenuControl::BuyOneGunDelegate);
    Keeper::BuyAllGunsEvent->Add(this, &MainMenuControl::BuyAllGuns);
    AdsController::GunVideoRewardEvent->Add(this, &MainMenuControl::UpdateGunUnlock_After_RewardedVideo);
    SubscribeTutorial();
    // Set only after the last handler is added, and before the subscribing flag drops, so the two
    // never claim together that an incomplete list is ready.
    subscribed_ = true;
    isSubscribingEvents = false;
}

void MainMenuControl::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    // Mirrors Subscribe line by line. A handler added there needs its removal here, or its event
    // would keep pointing at a controller that is gone.
    Keeper::MMStartEvent->Remove(this, &MainMenuControl::MMStartEvent);
    Keeper::RefreshCoinsEvent->Remove(this, &MainMenuControl::RefreshCoinsEvent);
    Keeper::CheckIfAllLevelsPurchasedEvent->Remove(this, &MainMenuControl::CheckIfAllLevelsPurchased);
    Keeper::CheckModeLocksEvent->Remove(this, &MainMenuControl::CheckModeLocks);
    Keeper::CheckGunOffersEvent->Remove(this, &MainMenuControl::CheckGunOffers);
    Keeper::CheckInMenuOffersEvent->Remove(this, &MainMenuControl::CheckInMenuOffers);
    Keeper::CheckWeaponsSystemEvent->Remove(this, &MainMenuControl::CheckWeaponsSystem);
    Keeper::BuyOneGunEvent->Remove(this, &MainMenuControl::BuyOneGunDelegate);
    Keeper::BuyAllGunsEvent->Remove(this, &MainMenuControl::BuyAllGuns);
    AdsController::GunVideoRewardEvent->Remove(this, &MainMenuControl::UpdateGunUnlock_After_RewardedVideo);
    UnsubscribeTutorial();
    subscribed_ = false;
}

void MainMenuControl::Start() {
    if (Instance.Get().Get() != this) {
        return;
    }
    auto& prefs = engine::Preferences::Get();
    if (prefs.GetInt(pk::pk_MultiplayerMatch) != 0) {
        prefs.SetInt(pk::pk_MultiplayerMatch, 0);
    }
    if (TopCanvas::gameMode.Get() == GameMode::B) {
        ShowTopBarFirstElement(true);
    }
}

void MainMenuControl::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Back)) {
        BackKey();
    }
}

void MainMenuControl::BackKey() {
    // One press closes one layer, from the top down: offers first, then overlays, then the daily
    // panels. The main panel is tested last because it can still be active beneath the others.
    // With settings open over it, the first press closes settings and only the next one reaches
    // ExitButton.
    if (Offers::CloseTopOffer()) {
        return;
    }
    if (ExitPanelInstance) {
        CancelExit();
    } else if (settingPanelInstance) {
        BackSettings();
    } else if (RateUsPanelInstance) {
        BackRate();
    } else if (GooglePlaySignInPanelInstance) {
        BackGooglePlay();
    } else if (FreeSpinPanelInstance) {
        BackSpinButton();
    } else if (PlayTimePanelInstance) {
        BackPlayTime();
    } else if (IsShown(DailyRewardsPanel)) {
        BackDailyRewards();
    } else if (IsShown(DailyTasksPanel)) {
        BackDailyTasks();
    } else if (IsShown(MainMenu)) {
        ExitButton();
    }
}

void MainMenuControl::MMStartEvent() {
    EndMultiPlayerMatch();
    // A level asked to reopen on one of the later panels: that panel replaces the history's, so two panels are
    // never on screen together, and each flag is used by this one start-up only.
    if (toLevelSelection || toModeSelection || toGunSelection) {
        // If several flags are set, level selection wins over mode selection, and that over gun
        // selection.
        SetActiveIfPresent(MainMenu, false);
        if (toLevelSelection) {
            ShowLevelSelection();
        } else if (toModeSelection) {
            SetActiveIfPresent(ModeSelection, true);
            ShowTopBarFirstElement(false);
            // The matches panel follows its own flag, which is cleared here so that it counts for
            // one opening only.
            SetActiveIfPresent(MultiPlayerMatches, toMultiPlayerMatches.Get());
            toMultiPlayerMatches = false;
        } else {
            SetActiveIfPresent(GunSelection, true);
        }
    } else {
        OpenLastPanelFromHistory();
    }
    SetStates();
    // The menu opens again only after a level. Back there, a player who spent coins since is offered a bag of them;
    // otherwise every fifth time back the all-guns deal comes up. One offer at a time, never in the middle of a
    // purchase.
    menuStarts = menuStarts.Get() + 1;
    // The first start counts as 1 and brings no offer; from the second on, offers may appear. The
    // all-guns offer is tried only when the coin offer returned null, which is what keeps it to
    // one at a time.
    if (TopCanvas* root = TopCanvas::Instance.Get().Get(); root != nullptr && menuStarts.Get() > 1) {
        if (root->offers.OfferCoinBundlesIncrementer() == nullptr) {
            root->offers.OfferAllGunsIncrementer();
        }
    }
    // Cleared only now, after the choice of panel above has read them.
    toLevelSelection = false;
    toModeSelection = false;
    toGunSelection = false;
    initSetupDone = true;
}

void MainMenuControl::SetStates() {
    CheckModeLocks();
    CheckIfAllLevelsPurchased();
    CheckGunOffers();
    OnGunSelectorSub(0);
    // The open store tab is kept by the keeper, so the tab buttons are set from there and not from
    // a default.
    if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
        SetStoreTabs(keeper->currentStoreTab);
    }
    RefreshStoreCoins();
}

void MainMenuControl::CheckIfAllLevelsPurchased() {
    if (storeOffers != nullptr) {
        storeOffers->Refresh();
    }
    CheckModeLocks();
}

void MainMenuControl::CheckModeLocks() {
    if (modeView != nullptr) {
        modeView->Refresh();
    }
}

void MainMenuControl::ModeLockClick(GameMode mode) {
    // Only a mode that is still locked is for sale: an open one would be paid for twice.
    if (modeView == nullptr || modeBuyView == nullptr || modeView->IsOpen(mode)) {
        // Also forgets the mode clicked earlier, so a later BuyMode can't act on it.
        CloseModeBuying();
        return;
    }
    Click(true);
    // Remembers the mode for BuyMode, and for reopening the purchase when the player returns to
    // mode selection; -1 stands for none.
    modeLockClickFromMode = static_cast<int>(mode);
    modeBuyView->Show(mode);
}

void MainMenuControl::CloseModeBuying() {
    // Cleared even when the purchase panel isn't open; only the sound and the hiding depend on it
    // being active.
    modeLockClickFromMode = -1;
    if (modeBuyView != nullptr && modeBuyView->Owner().ActiveSelf()) {
        Click(false);
        modeBuyView->Owner().SetActive(false);
    }
}

bool MainMenuControl::BuyMode() {
    const int mode = modeLockClickFromMode;
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    // Checked again at the moment of buying, since the mode may have opened after its purchase
    // panel was shown.
    if (mode == -1 || keeper == nullptr || modeView == nullptr || modeView->IsOpen(static_cast<GameMode>(mode))) {
        CloseModeBuying();
        return false;
    }
    // The key must match the lock the keeper reads: R belongs to Rush and F to Float, while any
    // other mode uses the Infinite key.
    const std::string_view key = mode == static_cast<int>(GameMode::R)   ? pk::pk_modeRushUnlocked
                                 : mode == static_cast<int>(GameMode::F) ? pk::pk_modeFloatUnlocked
                                                                         : pk::pk_modeInfiniteUnlocked;
    const auto& modes = GameData::Current().catalogue.modeData;
    const auto index = static_cast<std::size_t>(mode);
    const int price = index < modes.size() ? modes[index].modeBuyPrice : 0;
    auto& prefs = engine::Preferences::Get();
    // Too few coins leaves the purchase panel open and the mode remembered, so the player can
    // fetch coins and come back to the same purchase. A balance equal to the price is enough.
    if (Coins(prefs) < price) {
        return false;
    }
    Click(true);
    prefs.SetInt(key, pk::FlagSet);
    // With 5000 coins and a price of 3000, 2000 is written back. The test above keeps the result
    // from falling below zero.
    keeper->tempScore = Coins(prefs) - price;
    prefs.SetInt(pk::pk_GameScore, keeper->tempScore);
    TopCanvas::OfferCoinBundlesCounter = TopCanvas::OfferCoinBundlesCounter + 1;
    // The keeper listens to this and credits the price to the daily task of spending coins.
    ShopEvents::CoinsSpentEvent->Raise(price);
    engine::Log::Info("Bought mode " + ToString(static_cast<GameMode>(mode)) + " for " + std::to_string(price));
    CloseModeBuying();
    // Runs after both the flag and the new balance are saved, because the keeper rebuilds the coin
    // texts and locks from the save. Its events then refresh the displays here.
    keeper->RefreshGameCoins();
    keeper->CheckModeLocks();
    return true;
}

void MainMenuControl::CheckGunOffers() {
    if (storeOffers != nullptr) {
        storeOffers->Refresh();
    }
    for (OfferSlide* slide : offerSlides) {
        // Slides are used without a null test, so offerSlides may hold only valid pointers.
        slide->Refresh();
    }
}

void MainMenuControl::CheckInMenuOffers() { CheckGunOffers(); }

void MainMenuControl::TurnOffAllPanelsSaveHistory() {
    const std::pair<engine::GameObject*, MainMenuPanels> panels[] = {
        {MainMenu, MainMenuPanels::mainMenu},
        {GunSelection, MainMenuPanels::gunSelection},
        {ModeSelection, MainMenuPanels::modeSelection},
        {LevelSelection, MainMenuPanels::levelSelection},
    };
    // The history is taken before anything is hidden. If two panels were shown, the later in the
    // list wins: main menu and level selection together give level selection. If none was shown,
    // the earlier entry stays.
    for (const auto& [object, value] : panels) {
        if (IsShown(object)) {
            lastActivePanel = value;
        }
    }
    for (const auto& entry : panels) {
        SetActiveIfPresent(entry.first, false);
    }
}

void MainMenuControl::OpenLastPanelFromHistory() {
    switch (lastActivePanel) {
        case MainMenuPanels::mainMenu:
            SetActiveIfPresent(MainMenu, true);
            break;
        case MainMenuPanels::gunSelection:
            SetActiveIfPresent(GunSelection, true);
            break;
        case MainMenuPanels::modeSelection:
            SetActiveIfPresent(ModeSelection, true);
            // A purchase that was left unfinished is offered again. ModeLockClick checks the lock
            // anew, so a mode opened in the meantime closes the purchase instead.
            if (modeLockClickFromMode != -1) {
                ModeLockClick(static_cast<GameMode>(modeLockClickFromMode));
            }
            break;
        case MainMenuPanels::levelSelection:
            SetActiveIfPresent(LevelSelection, true);
            break;
        default:
            break;
    }
}

void MainMenuControl::ShowTopBarFirstElement(bool show) {
    if (TopIconBar != nullptr && TopIconBar->ChildCount() > 0) {
        // Found by position: placing another child first in the bar would make this call show and
        // hide that one instead.
        TopIconBar->GetChild(0)->SetActive(show);
    }
}

void MainMenuControl::RefreshCoinsEvent() {
    if (const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>(); keeper != nullptr && coins != nullptr) {
        coins->Show(keeper->coinsTxt);
    }
    // The store has its own coin display, refreshed here so that both change with the same event.
    RefreshStoreCoins();
}

void MainMenuControl::RefreshStoreCoins() {
    if (const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
        keeper != nullptr && coinsStore != nullptr) {
        // Shows the text the keeper prepared; a new balance appears only after RefreshGameCoins
        // has rebuilt it.
        coinsStore->Show(keeper->coinsStoreTxt);
    }
}

void MainMenuControl::TopIconBarRebind() { SetActiveIfPresent(TopIconBar, false); }

void MainMenuControl::Alaytics_Events(const std::string& text) { AnalyticsManager::Send(text); }

}  // namespace game
