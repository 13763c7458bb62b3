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

namespace engine {
class AudioSource;
}

namespace game {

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

    void RefreshGameCoins();
    void CheckIfAllLevelsPurchased();
    void CheckModeLocks();
    void CheckGunOffers();
    void CheckInMenuOffers();
    void CheckWeaponsSystem();
    // A gun given by a daily task or the calendar is in the save already: the gun panels show it owned.
    void GunGranted(GunNames gun);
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

    bool startUpRunning_ = false;
};

}  // namespace game
