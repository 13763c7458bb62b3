#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/GunNames.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PanelTypes.h"
#include "game/core/PreferenceKeys.h"

namespace engine {
class AudioSource;
}

namespace game {

class MenuNotice;

// The menu's state keeper: the state that must be right whether or not its
// panel is open (coin texts, mode locks, offers, the open store tab). Every
// check recomputes its fields from the save and then tells the controller
// through a notification that waits until the controller listens, so a check
// run before the controller has subscribed is applied, not lost.
class MainMenuAutonomous : public engine::Component, public MainMenuAutonomousStatics {
public:
    static inline engine::ProcessStatic<engine::Ref<MainMenuAutonomous>> Instance{};
    static inline engine::ProcessStatic<engine::Event<>> MMStartEvent{};
    static inline engine::ProcessStatic<engine::Event<>> RefreshCoinsEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckIfAllLevelsPurchasedEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckModeLocksEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckGunOffersEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckInMenuOffersEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckWeaponsSystemEvent{};
    static inline engine::ProcessStatic<engine::Event<GunNames>> BuyOneGunEvent{};
    static inline engine::ProcessStatic<engine::Event<>> BuyAllGunsEvent{};

    std::string coinsTxt;
    std::string coinsStoreTxt;
    // Scratch figure of coin arithmetic for a purchase.
    int tempScore = 0;
    StoreTabs currentStoreTab = StoreTabs::tabBtnCoins;
    bool unlockAllLevelsOfferSetActive = false;
    bool _UnlockLevelsOfferStoreInteractable = false;
    bool RushModeLockActive = false;
    bool FloatModeLockActive = false;
    bool InfiniteModeLockActive = true;
    bool BonusModeLockActive = false;
    // The gun the gun panel shows, and the one it showed when its last step was done: what the select, buy and
    // upgrade buttons act on.
    int currentSelected = 0;
    int lastSelected = 0;

    // Set by the scene: what sharing sends and where the link buttons lead. An empty address has no button.
    std::string shareSubject;
    std::string gameURL;
    std::string referrer;
    std::string privacyURL;
    std::string developerURL;
    std::string linkedInURL;
    std::string youtubeURL;
    std::string facebookURL;
    engine::AudioSource* MenuMusic = nullptr;
    // Where the menu says that the link was shared; none in scenes without it.
    MenuNotice* notice = nullptr;

    void RefreshGameCoins();
    void CheckIfAllLevelsPurchased();
    void CheckModeLocks();
    void CheckGunOffers();
    void CheckInMenuOffers();
    // Ownership at menu start: every gun the save, "AllGuns" or classic progress owns, and the video counters a
    // save does not have yet.
    void CheckWeaponsSystem();
    // A gift of `name` (a daily task, the daily reward calendar): saved as owned here, then shown by the
    // controller.
    void BuyOneGun(GunNames name);
    void BuyAllGuns();
    // One level up on a track of the gun lastSelected, saved under that gun's own key; upgrades cost nothing.
    void UpgradeDamage();
    void UpgradeRange();
    void UpgradeMagazine();
    // Loads the tracks of the gun lastSelected from that gun's own keys.
    void CheckAccessoryLevels();
    // Runs the start-up order again: every check, the music and the controller's start-up handler.
    void RestartChecks();

    void OnAndroidTextSharingClick();
    void PrivacyPolicy();
    void KestrelmoorPlayStore();
    void OpenLinkedIn();
    void OpenYoutube();
    void OpenFacebook();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    // Raises `event` once the controller has subscribed its handlers.
    engine::Routine RaiseWhenHeard(engine::ProcessStatic<engine::Event<>>* event);
    void Defer(engine::ProcessStatic<engine::Event<>>& event);
    void StartMusic();
    engine::Routine RaiseGiftWhenHeard(GunNames gun);
    // Every coin purchase of the menu counts towards the daily task of spending coins.
    void CreditCoinsSpent(int coins);
    void Upgrade(PreferenceKeys::UpgradeTrack track);

    bool startUpRunning_ = false;
};

}  // namespace game
