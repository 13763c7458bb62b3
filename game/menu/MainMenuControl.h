#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/core/GameMode.h"
#include "game/core/GunNames.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PanelTypes.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class CoinDisplay;
class GunSelectionView;
class StoreGunList;
class LevelSelectionRow;
class MatchesView;
class ModeBuyView;
class ModeSelectionView;
class StoreOffersList;
class OfferSlide;

// One store tab: its button's highlight and the page it shows.
struct StoreTabGroups {
    StoreTabs tabType = StoreTabs::tabBtnCoins;
    engine::GameObject* tabPanel = nullptr;
    engine::GameObject* tabHighlight = nullptr;
};

// The main menu's controller: it owns the panels and decides which one is
// shown. The four main panels (main, guns, modes, levels) take turns on
// screen; an overlay hides them and remembers the last one in a one-slot
// history, which is reopened when the overlay closes.
class MainMenuControl : public engine::Component, public MainMenuControlStatics {
public:
    static inline engine::ProcessStatic<engine::Ref<MainMenuControl>> Instance{};
    static inline engine::ProcessStatic<bool> isSubscribingEvents{false};
    // A notification of the state keeper is raised only once the controller listens to it.
    static bool HasSubscribed();

    // Set by the scene.
    engine::GameObject* MainMenu = nullptr;
    engine::GameObject* GunSelection = nullptr;
    engine::GameObject* ModeSelection = nullptr;
    engine::GameObject* LevelSelection = nullptr;
    engine::GameObject* StorePanel = nullptr;
    engine::GameObject* MultiPlayerMatches = nullptr;
    engine::GameObject* DailyRewardsPanel = nullptr;
    engine::GameObject* DailyTasksPanel = nullptr;
    // Overlays are placed over the menu under this object.
    engine::GameObject* overlayParent = nullptr;
    engine::Template FreeSpinPanel;
    engine::Template PlayTimePanel;
    // The top icon bar; its first child belongs to the main and gun panels only.
    engine::GameObject* TopIconBar = nullptr;
    CoinDisplay* coins = nullptr;
    CoinDisplay* coinsStore = nullptr;
    std::vector<StoreTabGroups> storeTabGroups;
    StoreOffersList* storeOffers = nullptr;
    // The offers carousel's slides, usable only while their offers are for sale.
    std::vector<OfferSlide*> offerSlides;
    StoreGunList* storeGuns = nullptr;
    GunSelectionView* gunView = nullptr;
    ModeSelectionView* modeView = nullptr;
    ModeBuyView* modeBuyView = nullptr;
    LevelSelectionRow* levelRow = nullptr;
    MatchesView* matchesView = nullptr;
    engine::AudioSource* MenuMusic = nullptr;
    engine::AudioSource* Audio_BtnFwd = nullptr;
    engine::AudioSource* Audio_BtnBwd = nullptr;

    MainMenuPanels lastActivePanel = MainMenuPanels::mainMenu;
    bool initSetupDone = false;
    // A level has been pressed in this scene: the row takes no other press until the scene is left.
    bool isClicked = false;
    // The locked mode whose buying panel is open, -1 for none; the panel reopens when the player comes back to
    // the modes from an overlay (say, after looking at the store).
    int modeLockClickFromMode = -1;
    engine::Ref<engine::GameObject> ExitPanelInstance;
    engine::Ref<engine::GameObject> settingPanelInstance;
    engine::Ref<engine::GameObject> GooglePlaySignInPanelInstance;
    engine::Ref<engine::GameObject> RateUsPanelInstance;
    engine::Ref<engine::GameObject> FreeSpinPanelInstance;
    engine::Ref<engine::GameObject> PlayTimePanelInstance;
    // Where the gun panel's arrows stand, and the gun whose video counter is shown.
    int num = 0;
    int gunNum = 0;
    // A video for a gun is on screen: its payout goes to gunNum.
    bool gun_rv_bool = false;

    // History and the main panels.
    void TurnOffAllPanelsSaveHistory();
    void OpenLastPanelFromHistory();
    void onMainPlayBtn();
    void BackGunSelectPanel();
    // An analytics event without parameters, named by `text`: what the menu's controls report of the player's choices.
    void Alaytics_Events(const std::string& text);
    void Main_To_Modes();
    void GunSelectionNext();
    void CloseModeSelection();
    void BackLevelSelection();
    // A mode of the mode panel: classic, rush, floating and infinite go to their levels, the bonus level starts,
    // the match opens its panel.
    void SelectMode(GameMode mode);
    void OnClickLevel(int level);
    void CloseMultiPlayerMatches();
    // A locked mode's button: opens its buying panel.
    void ModeLockClick(GameMode mode);
    void CloseModeBuying();
    // Buys the mode of the open buying panel; false when there is none, it is open already or the coins are short.
    bool BuyMode();
    // A difficulty of the matches panel, 0 easy … 3 expert: the rival search when the coins cover its fee, the
    // not-enough-coins notice otherwise. Nothing is charged yet: leaving before the match starts costs nothing.
    void MatchDifficulty(int difficulty);
    // Charges the fee and stores the rival in one save, then leaves for a random match level; false when the fee
    // cannot be paid, there is no match level or a level is already on its way.
    bool StartMatchLevel(int difficulty, const std::string& rivalName, int rivalAvatar);
    // The entry fee of a difficulty, -1 for none.
    static int MatchFee(int difficulty);

    // Guns. The gun shown is the state keeper's currentSelected; it is wrapped into range as it is shown.
    void OnGunSelector(int index);
    // Shows the gun currentSelected again: the argument picks nothing.
    void OnGunSelectorSub(int index);
    void Gun_selection_arrows_right();
    void Gun_selection_arrows_left();
    // Opens a category tab on its first gun; the tab of the gun on show stays as it is.
    void pickGunCategoryTab(int category);
    // Ownership of gun `index` onto the panel and the store's entry of it.
    void refCheckIfUnlocked(int index);
    void refStoreGunBtnStates();
    // The shown gun, when owned, becomes the one the next level hands over.
    void SelectGun();
    // Buys the shown gun with coins; false when nothing was bought.
    bool OnBuyGun();
    // The store's buy button of gun `index`; short of coins, the store turns to its coins tab.
    bool OnBuyGun(int index);
    // Hides the not-enough-coins note again.
    void CoinsText();
    void BuyOneGunDelegate(GunNames name);
    void BuyAllGuns();
    void CheckGunUnlock_on_RewardedVideo(int gun_num);
    void WatchVideo_To_unlock_guns();
    void UpdateGunUnlock_After_RewardedVideo();
    // The gun the next level hands over: the stored one when it is owned, else the Pistol everybody owns.
    static GunNames SelectedGun();

    // Store.
    void OpenStore(int tabIndex);
    void OpenStore(StoreTabs tab);
    void SetStoreTabs(StoreTabs tab);
    void BackStore();

    // Overlays.
    void ExitButton();
    void CancelExit();
    void GameExit();
    void Setting();
    void BackSettings();
    void RateButton();
    void BackRate();
    void OnClickGooglePlay();
    void BackGooglePlay();
    void SpinButton();
    void BackSpinButton();
    // Opens the play-time panel; never a second one, and none once this run's reward is taken.
    void PlayTimeRoutine();
    void BackPlayTime();
    void EventDailyRewardsPanelAuto(bool automatic);
    void BackDailyRewards();
    void ShowDailyTaskEnginePanel();
    void BackDailyTasks();
    // What the back key does: closes the exit panel or an overlay, or on the main panel opens the exit panel.
    void BackKey();

    // Coins and the top bar.
    void RefreshCoinsEvent();
    void RefreshStoreCoins();
    // Hides the whole top bar: the store shows the coins itself and is left only by its BACK.
    void TopIconBarRebind();

    // The guided first run's groups (dimmed while off its road), the controls on its road that stay usable in a
    // dimmed group, and its hints; set by the scene.
    engine::CanvasGroup* MainMenu_CanvasGroup = nullptr;
    engine::CanvasGroup* GunSelection_CanvasGroup = nullptr;
    engine::CanvasGroup* ModeSelection_CanvasGroup = nullptr;
    engine::CanvasGroup* PlayBtn_CanvasGroup = nullptr;
    engine::CanvasGroup* SelectGunBtn_CanvasGroup = nullptr;
    engine::CanvasGroup* GunNextBtn_CanvasGroup = nullptr;
    engine::CanvasGroup* WeaponsToggle_CanvasGroup = nullptr;
    engine::CanvasGroup* ClassicMode_CanvasGroup = nullptr;
    engine::GameObject* PlayButtonTutorial = nullptr;
    engine::GameObject* GunSelectTutorial = nullptr;
    engine::GameObject* GunNextTutorial = nullptr;
    engine::GameObject* ModeCursorTutorial = nullptr;
    engine::GameObject* Level1Tutorial = nullptr;
    void RunMainPlayBtnTut(bool interact);

    // Leaves for the selected level after `delay` seconds; false when a load is already under way.
    bool LoadLevel(float delay);
    void StartMultiPlayerMatch(int matchIndex);
    void EndMultiPlayerMatch();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    // Handlers of the state keeper's notifications.
    void MMStartEvent();
    void CheckIfAllLevelsPurchased();
    void CheckModeLocks();
    void CheckGunOffers();
    void CheckInMenuOffers();
    void CheckWeaponsSystem();
    void SetStates();
    void OnGunPurchase();

    // Handlers of the tutorial's notifications.
    void refSetSubDefaultTutorial();
    void CheckTutorialStart();
    void TutorialPlayEvent();
    void TutorialGunSelectEvent();
    void TutorialInModeEvent();
    void TutorialModeBackEvent();
    void TutorialRevolverSelectEvent();
    void SubscribeTutorial();
    void UnsubscribeTutorial();
    // On the gun panel the hint points at what leads on: NEXT once the gun shown is the selected one, else SELECT.
    void ShowGunTutorialHint();

    void ShowTopBarFirstElement(bool show);
    void ShowLevelSelection();
    // Places an overlay over the menu after hiding and remembering the main panel.
    engine::GameObject* PlaceOverlay(const engine::Template& overlay);
    void CloseOverlay(engine::Ref<engine::GameObject>& instance);
    void PlayLevel(GameMode mode, int level, float delay);
    // The bonus level of the day, 1-based, from the stored day of the bonus cycle.
    static int TodaysBonusLevel(int count);
    engine::Routine LoadLevelRoutine(float delay);
    void Click(bool forward);
    // One move between the menu's panels, counted by the remote ad switch towards its menu interstitial.
    void __MainMenuAd();

    bool subscribed_ = false;
    bool loadingLevel_ = false;
};

}  // namespace game
