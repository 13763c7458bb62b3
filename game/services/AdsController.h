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
}  // namespace engine

namespace game {

// The one ad controller of a run: keeps an interstitial and a rewarded video
// loaded through the platform's ads service, shows them when the game asks,
// loads the next one after each show and logs every notification. A rewarded
// video pays what Option names, on the main loop, and only once the service
// has said the video was watched to the end.
class AdsController : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<AdsController>> Instance{};
    // A level's own video purposes travel in Option as kLevelVideoBase plus their RewardedVideo value.
    static constexpr int kLevelVideoBase = 100;
    // What a closed video pays the live level: its doubled coins, the skip to the next level, or the extra a
    // fail panel offered. The ad controller outlives every scene, so it announces these and the level scene
    // takes them; with no level listening nothing is paid.
    static inline engine::ProcessStatic<engine::Event<>> DoubleRewardEvent{};
    static inline engine::ProcessStatic<engine::Event<>> GunVideoRewardEvent{};
    static inline engine::ProcessStatic<engine::Event<>> LevelSkipEvent{};
    static inline engine::ProcessStatic<engine::Event<RewardedVideo>> ExtraRewardEvent{};

    // The live controller; the first call of a run creates it, kept alive across scene loads.
    static AdsController& Get();

    // What the next closed rewarded video pays: 1 the level's double coins, 2 the menu's gun video,
    // 3 the coin video's coins, kLevelVideoBase + a RewardedVideo purpose the level's own reward.
    int Option = 0;
    // Shown for a moment when a rewarded video is asked for and none is ready.
    engine::GameObject* NoRewards = nullptr;
    // Real time of the last interstitial shown, and the least real time between two.
    float lastInterTime = -999.0f;
    float interCooldown = 25.0f;

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    // The argument is kept for the callers' sake; it changes nothing.
    void ShowInterstitialAd(bool unitmediation);
    void ShowRewardedVideoAd();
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
    void OnRewardedClosed();
    void PayOptionReward();
    void ShowNoRewardsNotice();
    engine::Routine RequestNextFrame(engine::AdFormat format);
    engine::Routine HideNoRewardsLater();

    bool rewardEarned_ = false;
    engine::RoutineId noRewardsRoutine_ = 0;
};

}  // namespace game
