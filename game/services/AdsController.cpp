#include "game/services/AdsController.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RewardTypes.h"
#include "game/core/UiKit.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using engine::AdFormat;
using engine::Log;

// Above the session root's loading panel, below a shown ad.
constexpr int kNoticeSortOrder = 200;
constexpr float kNoticeSeconds = 2.5f;

engine::GameObject* BuildNoRewardsNotice(engine::GameObject& canvas) {
    engine::GameObject* notice = ui::AddPlaced(canvas, "NoRewards", {0.5f, 0.0f}, {0.0f, 220.0f}, {1000.0f, 120.0f});
    ui::AddImage(*notice, engine::Color::FromBytes(20, 24, 38, 230))->SetRaycastTarget(false);
    ui::AddText(*ui::AddStretched(*notice, "Message", 20.0f), Caption(TextId::NoVideoReady), 40.0f,
                engine::Color::FromBytes(236, 230, 214));
    notice->SetActive(false);
    return notice;
}

// "RemoveAdss" stops every ad of the run, "Remove_Ads" the loading of new ones; nothing in the game sets either yet.
bool AdsRemoved() {
    const auto& prefs = engine::Preferences::Get();
    return prefs.GetInt(pk::pk_RemoveAdss) == 1 || prefs.GetInt(pk::pk_Remove_Ads) == 1;
}

}  // namespace

AdsController& AdsController::Get() {
    if (AdsController* live = Instance->Get()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("AdsController");
    ui::AddCanvas(*object, kNoticeSortOrder);
    engine::GameObject* notice = BuildNoRewardsNotice(*object);
    auto* controller = object->AddComponent<AdsController>();
    controller->NoRewards = notice;
    Instance = engine::Ref<AdsController>(controller);
    engine::DontDestroyOnLoad(object);
    return *controller;
}

void AdsController::Awake() {
    if (AdsController* live = Instance->Get(); live != nullptr && live != this) {
        engine::Destroy(&Owner());
        return;
    }
    Instance = engine::Ref<AdsController>(this);
    engine::DontDestroyOnLoad(&Owner());
}

void AdsController::Start() {
    if (Instance->Get() != this) {
        return;
    }
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
}

void AdsController::RequestAndLoadInterstitialAd() {
    if (AdsRemoved()) {
        return;
    }
    Log::Info("Requesting Interstitial ad.");
    engine::Services::Ads().Load(AdFormat::Interstitial, InterstitialListener());
}

void AdsController::RequestAndLoadRewardedAd() {
    if (AdsRemoved()) {
        return;
    }
    Log::Info("Requesting Rewarded ad.");
    engine::Services::Ads().Load(AdFormat::Rewarded, RewardedListener());
}

engine::AdListener AdsController::InterstitialListener() {
    engine::Ref<AdsController> self(this);
    engine::AdListener listener;
    listener.loaded = [] { Log::Info("Interstitial ad loaded."); };
    listener.failedToLoad = [](const std::string& message) {
        Log::Info("Interstitial ad failed to load with error: " + message);
    };
    listener.opened = [] { Log::Info("Interstitial ad opening."); };
    listener.failedToShow = [](const std::string& message) {
        Log::Info("Interstitial ad failed to show with error: " + message);
    };
    listener.closed = [self] {
        Log::Info("Interstitial ad closed.");
        if (AdsController* controller = self.Get()) {
            controller->StartCoroutine(controller->RequestNextFrame(AdFormat::Interstitial));
        }
    };
    return listener;
}

engine::AdListener AdsController::RewardedListener() {
    engine::Ref<AdsController> self(this);
    engine::AdListener listener;
    listener.loaded = [] { Log::Info("Rewarded ad loaded."); };
    listener.failedToLoad = [](const std::string& message) {
        Log::Info("Rewarded ad failed to load with error: " + message);
    };
    listener.opened = [] { Log::Info("Rewarded ad opening."); };
    listener.earned = [self](int amount) {
        Log::Info("Rewarded ad granted a reward: " + std::to_string(amount));
        if (AdsController* controller = self.Get()) {
            controller->rewardEarned_ = true;
        }
    };
    listener.closed = [self] {
        if (AdsController* controller = self.Get()) {
            controller->OnRewardedClosed();
        }
    };
    listener.failedToShow = [self](const std::string& message) {
        Log::Info("Rewarded ad failed to show with error: " + message);
        if (AdsController* controller = self.Get()) {
            controller->StartCoroutine(controller->RequestNextFrame(AdFormat::Rewarded));
        }
    };
    return listener;
}

void AdsController::ShowInterstitialAd(bool /*unitmediation*/) {
    const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (interCooldown > now - lastInterTime) {
        Log::Error("Interstitial cooldown active");
        return;
    }
    engine::AdsService& ads = engine::Services::Ads();
    if (!ads.IsLoaded(AdFormat::Interstitial)) {
        Log::Info("Interstitial ad is not ready yet.");
        StartCoroutine(RequestNextFrame(AdFormat::Interstitial));
        return;
    }
    ads.Show(AdFormat::Interstitial);
    lastInterTime = now;
}

void AdsController::ShowRewardedVideoAd() {
    engine::AdsService& ads = engine::Services::Ads();
    if (ads.IsLoaded(AdFormat::Rewarded)) {
        rewardEarned_ = false;
        ads.Show(AdFormat::Rewarded);
        return;
    }
    ShowNoRewardsNotice();
    Log::Info("Rewarded ad is not ready yet.");
    StartCoroutine(RequestNextFrame(AdFormat::Rewarded));
}

// The reward is paid here, on the main loop, and only for a video watched to
// the end: closing it early pays nothing.
void AdsController::OnRewardedClosed() {
    if (rewardEarned_) {
        rewardEarned_ = false;
        OnRewardedVideoComplete();
    } else {
        Log::Info("Rewarded ad closed before its end: nothing is paid.");
    }
    Log::Info("Rewarded ad closed.");
    StartCoroutine(RequestNextFrame(AdFormat::Rewarded));
}

void AdsController::OnRewardedVideoComplete() {
    try {
        PayOptionReward();
    } catch (const std::exception& error) {
        Log::Error(std::string("Paying the rewarded video failed: ") + error.what());
    }
}

void AdsController::PayOptionReward() {
    if (Option == 3) {
        AddCoins(engine::Preferences::Get(), GameData::Current().rewards.videoCoins);
        return;
    }
    if (Option == 2) {
        GunVideoRewardEvent->Raise();
        return;
    }
    const auto purpose = static_cast<RewardedVideo>(Option - kLevelVideoBase);
    const bool levelPurpose = Option > kLevelVideoBase && IsDefined(purpose);
    if (Option != 1 && !levelPurpose) {
        Log::Info("Rewarded video option " + std::to_string(Option) + " pays nothing.");
        return;
    }
    // Only a live level scene takes a level's reward; a video closed anywhere else pays nothing.
    auto payLevel = [this](auto& reward, auto... args) {
        if (!reward.HasHandlers()) {
            Log::Warning("No level to pay rewarded video option " + std::to_string(Option) + " to: nothing is paid.");
            return;
        }
        reward.Raise(args...);
    };
    if (Option == 1) {
        payLevel(DoubleRewardEvent.Get());
    } else if (purpose == RewardedVideo::SkipLevel) {
        payLevel(LevelSkipEvent.Get());
    } else {
        payLevel(ExtraRewardEvent.Get(), purpose);
    }
}

void AdsController::ShowNoRewardsNotice() {
    if (NoRewards == nullptr) {
        return;
    }
    NoRewards->SetActive(true);
    if (noRewardsRoutine_ != 0) {
        StopCoroutine(noRewardsRoutine_);
    }
    noRewardsRoutine_ = StartCoroutine(HideNoRewardsLater());
}

engine::Routine AdsController::HideNoRewardsLater() {
    co_await engine::WaitForSecondsRealtime{kNoticeSeconds};
    NoRewards->SetActive(false);
    noRewardsRoutine_ = 0;
}

engine::Routine AdsController::RequestNextFrame(AdFormat format) {
    co_await engine::NextFrame{};
    if (format == AdFormat::Interstitial) {
        RequestAndLoadInterstitialAd();
    } else {
        RequestAndLoadRewardedAd();
    }
}

void AdsController::LogEvent(const std::string& text) {
    try {
        engine::Services::Analytics().LogEvent(text, {});
        Log::Info(text);
    } catch (const std::exception&) {
        Log::Warning("Analytic issue");
    }
}

}  // namespace game
