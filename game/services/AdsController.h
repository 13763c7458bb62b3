#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/AdsService.h"
#include "game/core/RewardTypes.h"

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace game {

// The one ad controller of a run: keeps an interstitial and a rewarded video
// loaded through the platform's ads service, shows them when the game asks,
// loads the next one after each show and logs every notification. A rewarded
// video pays what its Option names, on the main loop, and only once the
// service has said the video was watched to the end.
class AdsController : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<AdsController>> Instance{};

    // What a video is shown for. 1 to 3 keep the numbers the game has always given them; the video purposes
    // the game names (RewardedVideo) travel as kPurposeOptionBase plus their value.
    static constexpr int kDoubleRewardOption = 1;
    static constexpr int kGunVideoOption = 2;
    static constexpr int kCoinVideoOption = 3;
    static constexpr int kRemoveAdsOption = 4;
    static constexpr int kUnlockAllLevelsOption = 5;
    static constexpr int kPurposeOptionBase = 100;
    static constexpr int OptionFor(RewardedVideo purpose) { return kPurposeOptionBase + static_cast<int>(purpose); }

    // What a closed video pays the scene that offered it: the level's doubled coins, a step of the gun panel's
    // video unlock, the skip to the next level, the extra a fail panel offered, or the wheel's extra spin. The ad
    // controller outlives every scene, so it announces these and the scene takes them; with no scene listening nothing
    // is paid.
    static inline engine::ProcessStatic<engine::Event<>> DoubleRewardEvent{};
    static inline engine::ProcessStatic<engine::Event<>> GunVideoRewardEvent{};
    static inline engine::ProcessStatic<engine::Event<>> LevelSkipEvent{};
    static inline engine::ProcessStatic<engine::Event<RewardedVideo>> ExtraRewardEvent{};
    // The level row's video opens every level of the shown mode.
    static inline engine::ProcessStatic<engine::Event<>> UnlockAllLevelsEvent{};
    // A menu video was paid into the save (coins, a remove-ads step, a step of a multi-video counter): the menu
    // shows the new state and pays a counter that reached its reward.
    static inline engine::ProcessStatic<engine::Event<>> MenuVideoPaidEvent{};

    // The live controller; the first call of a run creates it, kept alive across scene loads.
    static AdsController& Get();
    // Whether the save stops every ad of the run ("RemoveAdss") or the loading of new ones ("Remove_Ads").
    static bool AdsRemovedForTheRun(const engine::PreferenceStore& prefs);

    // What the rewarded video on screen pays when it closes; 0 while none is shown.
    int Option = 0;
    // Shown for a moment when a rewarded video is asked for and none is ready.
    engine::GameObject* NoRewards = nullptr;
    // Real time of the last interstitial shown, and the least real time between two.
    float lastInterTime = -999.0f;
    float interCooldown = 25.0f;
    // The device's memory, read on creation; a phone with too little for an ads library gets no ads this run.
    long long systemMemoryMegabytes = 0;
    static constexpr long long kLeastAdsMemoryMegabytes = 500;
    // Real time from the first frame to the banner going up and the app-open ad of a later launch.
    float startupShowDelay = 4.0f;

    // The 320x50 banner at the top and the 300x250 rectangle: each is loaded once, then shown or hidden as the
    // scenes ask; one that finishes loading while it should be hidden stays hidden.
    void RequestBannerAd();
    void RequestRectBannerAd();
    void ShowBanner();
    void HideBanner();
    void ShowRectBanner();
    void HideRectBanner();
    void DestroyBannerAd();
    void DestroyRectBannerAd();
    bool BannerWanted() const { return bannerVisible_; }
    bool RectBannerWanted() const { return rectBannerVisible_; }

    // The full-screen ad of a launch after the first and of every return to the foreground.
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    // The window was minimised (false) or restored (true).
    void OnApplicationStateChanged(bool foreground);
    // False on a device without the memory for ads or with every ad removed: nothing was loaded this run.
    bool AdsRunning() const { return running_; }

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    // The argument is kept for the callers' sake; it changes nothing.
    void ShowInterstitialAd(bool unitmediation);
    // Shows a rewarded video that pays `option` when it closes after being watched to the end. With none ready
    // the player is told so and nothing is paid.
    void ShowRewardedVideoAd(int option);
    // Pays the reward Option names; a failure while paying is logged and the rest skipped.
    void OnRewardedVideoComplete();
    // An analytics event of that name, also written to the log.
    void LogEvent(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::AdListener InterstitialListener();
    engine::AdListener RewardedListener();
    engine::AdListener BannerListener(engine::AdFormat format);
    engine::AdListener AppOpenListener();
    void ShowBannerOf(engine::AdFormat format, bool& visible);
    void HideBannerOf(engine::AdFormat format, bool& visible);
    engine::Routine ShowAfterStartup();
    void OnRewardedClosed();
    void DropRemovedAds();
    void OnRewardedFailedToShow(const std::string& message);
    void ShowNoRewardsNotice();
    engine::Routine RequestNextFrame(engine::AdFormat format);
    engine::Routine HideNoRewardsLater();

    bool running_ = false;
    bool bannerVisible_ = false;
    bool rectBannerVisible_ = false;
    int appStateChanges_ = 0;
    bool rewardEarned_ = false;
    bool rewardedOnScreen_ = false;
    engine::RoutineId noRewardsRoutine_ = 0;
};

}  // namespace game
