/*
 * Runs the game's banners, app-open ad, interstitials and rewarded videos through the platform's
 * ads service. Start decides once whether ads run at all and then sends the first loads; each load
 * carries a listener whose handlers are brought to the main loop. When a full-screen ad closes,
 * its handler starts a routine that requests the next one a frame later. A rewarded video keeps
 * its purpose in Option from the show until it closes, and the payout reads it there. The request
 * methods check the running flag and the saved removal keys again on each call, so a removal takes
 * effect in the middle of a run.
 */
#include "game/services/AdsController.h"

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemMemory.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RunSingleton.h"
#include "game/core/UiKit.h"
#include "game/services/RemoteServerAds.h"
#include "game/services/RewardedVideoPayouts.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using engine::AdFormat;
using engine::Log;

// Above the session root's loading panel, below a shown ad.
constexpr int kNoticeSortOrder = 200;
constexpr float kNoticeSeconds = 2.5f;

// Built hidden; ShowNoRewardsNotice switches it on for kNoticeSeconds at a time. Its backing image
// is no raycast target, so it takes no presses meant for what lies under it.
engine::GameObject* BuildNoRewardsNotice(engine::GameObject& canvas) {
    engine::GameObject* notice = ui::AddPlaced(canvas, "NoRewards", {0.5f, 0.0f}, {0.0f, 220.0f}, {1000.0f, 120.0f});
    ui::AddImage(*notice, engine::Color::FromBytes(20, 24, 38, 230))->SetRaycastTarget(false);
    ui::AddText(*ui::AddStretched(*notice, "Message", 20.0f), Caption(TextId::NoVideoReady), 40.0f,
                engine::Color::FromBytes(236, 230, 214));
    notice->SetActive(false);
    return notice;
}

// Nothing in the game sets either run-wide key yet.
bool AdsRemoved() { return AdsController::AdsRemovedForTheRun(engine::Preferences::Get()); }

// The player removed the ads with videos: no more interstitials, while the videos a player asks for still play.
bool InterstitialsRemoved() { return AdsRemoved() || IsFlagSet(engine::Preferences::Get(), pk::pk_removeAds); }

// A phone's ads library may report on a thread of its own; what it reports is handled on the main loop, as every
// other piece of game state is.
template <class... Args>
std::function<void(Args...)> OnMainLoop(std::function<void(Args...)> handler) {
    // Whichever thread wraps the handler is taken for the main loop, so listeners have to be built
    // there.
    const std::thread::id mainLoop = std::this_thread::get_id();
    engine::Runtime* runtime = engine::Runtime::Current();
    // Held weakly, so a listener the ads service keeps does not hold the queue alive. A report
    // from another thread that comes after the queue is gone, or when no runtime existed at
    // wrapping time, is dropped.
    std::weak_ptr<engine::MainThreadQueue> queue;
    if (runtime != nullptr) {
        queue = runtime->MainThreadHandle();
    }
    // A report already on the main loop runs at once, inside the service's own call, so state it
    // reads must be set before that call is made.
    return [handler = std::move(handler), mainLoop, queue](Args... args) {
        if (std::this_thread::get_id() == mainLoop) {
            handler(args...);
        } else if (std::shared_ptr<engine::MainThreadQueue> target = queue.lock()) {
            // The handler and its arguments are copied into the posted task, because the reporting
            // call will have returned by the time the task runs.
            target->Post([handler, args...] { handler(args...); });
        }
    };
}

// An empty handler stays empty. Wrapped, it would look set to the service and throw
// std::bad_function_call when called; the banner listener, for one, leaves earned and failedToShow
// unset.
template <class... Args>
void HandleOnMainLoop(std::function<void(Args...)>& handler) {
    if (handler) {
        handler = OnMainLoop(std::move(handler));
    }
}

engine::AdListener HandledOnMainLoop(engine::AdListener listener) {
    HandleOnMainLoop(listener.loaded);
    HandleOnMainLoop(listener.failedToLoad);
    HandleOnMainLoop(listener.opened);
    HandleOnMainLoop(listener.failedToShow);
    HandleOnMainLoop(listener.earned);
    HandleOnMainLoop(listener.closed);
    return listener;
}

}  // namespace

// Just the value 1 in either key counts as removed; a 0 or a 2 does not.
bool AdsController::AdsRemovedForTheRun(const engine::PreferenceStore& prefs) {
    return prefs.GetInt(pk::pk_RemoveAdss) == 1 || prefs.GetInt(pk::pk_Remove_Ads) == 1;
}

// NoRewards is filled in after AddComponent returns, so code in Awake must not count on it. The
// notice is built on this object's own canvas and so goes with it from scene to scene.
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

// The memory is read here because Start compares it with the least amount before anything is
// loaded.
void AdsController::Awake() {
    TakeRunSingleton(*this, Instance);
    systemMemoryMegabytes = engine::SystemMemoryMegabytes();
}

void AdsController::Start() {
    // A second controller that is not the run's instance stops here, with running_ still false,
    // and loads nothing.
    if (Instance->Get() != this) {
        return;
    }
    // The limit itself is too little: 500 MB leaves the ads off, 501 MB lets them start.
    if (systemMemoryMegabytes <= kLeastAdsMemoryMegabytes) {
        Log::Info("Ads are off: the device has " + std::to_string(systemMemoryMegabytes) + " MB of memory.");
        return;
    }
    if (engine::Preferences::Get().GetInt(pk::pk_RemoveAdss) == 1) {
        Log::Info("Ads are off: the player removed them.");
        return;
    }
    // Must come before the requests below, since each of them returns at once while running_ is
    // false. Nothing sets it back, so later removals are caught by the preference checks instead.
    running_ = true;
    Log::Info("Initialization complete.");
    LoadAppOpenAd();
    RequestBannerAd();
    RequestRectBannerAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    StartCoroutine(ShowAfterStartup());
}

// The banner goes up once the start-up has settled; "Initapp" counts the launches that got this far, and only a
// returning player is greeted by the app-open ad.
engine::Routine AdsController::ShowAfterStartup() {
    co_await engine::WaitForSecondsRealtime{startupShowDelay};
    ShowBanner();
    auto& prefs = engine::Preferences::Get();
    // With 0 stored, this launch writes 1 and shows no app-open ad; the next one writes 2 and asks
    // for it. If that ad has not loaded by then, the greeting is skipped.
    const int launches = prefs.GetInt(pk::pk_Initapp) + 1;
    prefs.SetInt(pk::pk_Initapp, launches);
    if (launches > 1) {
        ShowAppOpenAd();
    }
}

void AdsController::RequestBannerAd() {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    Log::Info("Requesting Banner ad.");
    // The earlier banner goes before its replacement is loaded. bannerVisible_ is left alone, so a
    // banner the game wanted stays up when the new one arrives.
    engine::Services::Ads().Destroy(AdFormat::Banner);
    engine::Services::Ads().Load(AdFormat::Banner, BannerListener(AdFormat::Banner));
}

void AdsController::RequestRectBannerAd() {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    Log::Info("Requesting Rect Banner ad.");
    engine::Services::Ads().Destroy(AdFormat::RectBanner);
    engine::Services::Ads().Load(AdFormat::RectBanner, BannerListener(AdFormat::RectBanner));
}

void AdsController::ShowBanner() { ShowBannerOf(AdFormat::Banner, bannerVisible_); }

void AdsController::HideBanner() { HideBannerOf(AdFormat::Banner, bannerVisible_); }

// The rectangle sits where a level's buttons are not, and only while the remote switch allows such ads.
void AdsController::ShowRectBanner() {
    if (RemoteServerAds::ConfigAd) {
        ShowBannerOf(AdFormat::RectBanner, rectBannerVisible_);
    }
}

// Not tied to the remote switch, so a rectangle already up can still be taken down once the switch
// is off.
void AdsController::HideRectBanner() { HideBannerOf(AdFormat::RectBanner, rectBannerVisible_); }

void AdsController::ShowBannerOf(AdFormat format, bool& visible) {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    // Set even when the banner is still loading: the loaded handler reads this flag and leaves the
    // banner up. A refused ask returns above and does not change it.
    visible = true;
    engine::Services::Ads().Show(format);
}

// Has no check of running_ or the removal keys, so hiding works in every state, and a load that
// finishes later finds the flag false and is hidden too.
void AdsController::HideBannerOf(AdFormat format, bool& visible) {
    visible = false;
    engine::Services::Ads().Hide(format);
}

// Clearing the flag matters for a load still under way: its loaded handler then hides the banner
// instead of leaving it on screen.
void AdsController::DestroyBannerAd() {
    bannerVisible_ = false;
    engine::Services::Ads().Destroy(AdFormat::Banner);
}

void AdsController::DestroyRectBannerAd() {
    rectBannerVisible_ = false;
    engine::Services::Ads().Destroy(AdFormat::RectBanner);
}

engine::AdListener AdsController::BannerListener(AdFormat format) {
    // The service may report after the controller is gone, so the handlers hold a Ref and ask it
    // each time. A missing controller counts as not wanting the banner.
    engine::Ref<AdsController> self(this);
    engine::AdListener listener;
    // A banner goes on screen as it loads; one the game has not asked to see is taken off again at once.
    listener.loaded = [self, format] {
        Log::Info("Banner ad loaded.");
        AdsController* controller = self.Get();
        const bool wanted = controller != nullptr &&
                            (format == AdFormat::Banner ? controller->bannerVisible_ : controller->rectBannerVisible_);
        // The removal is checked again because it may have been saved between the request and the
        // end of the load.
        if (!wanted || InterstitialsRemoved()) {
            engine::Services::Ads().Hide(format);
        }
    };
    listener.failedToLoad = [](const std::string& message) {
        Log::Info("Banner ad failed to load with error: " + message);
    };
    listener.opened = [] { Log::Info("Banner ad opening."); };
    listener.closed = [] { Log::Info("Banner ad closed."); };
    return HandledOnMainLoop(std::move(listener));
}

void AdsController::LoadAppOpenAd() {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    Log::Info("Loading app open ad.");
    engine::Services::Ads().Load(AdFormat::AppOpen, AppOpenListener());
}

// An ask with no ad loaded is dropped, not kept until the load ends.
void AdsController::ShowAppOpenAd() {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    engine::AdsService& ads = engine::Services::Ads();
    if (!ads.IsLoaded(AdFormat::AppOpen)) {
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    ads.Show(AdFormat::AppOpen);
}

// A run starts in the foreground, so its first change is a minimise and every change from the second on that
// brings the game back shows the ad.
void AdsController::OnApplicationStateChanged(bool foreground) {
    ++appStateChanges_;
    Log::Info(foreground ? "App State changed to : Foreground" : "App State changed to : Background");
    // Minimise then restore counts 1, 2 and shows the ad. Were a foreground report the very first
    // change, the count would be 1 and nothing would show.
    if (foreground && appStateChanges_ >= 2) {
        ShowAppOpenAd();
    }
}

engine::AdListener AdsController::AppOpenListener() {
    engine::Ref<AdsController> self(this);
    engine::AdListener listener;
    listener.loaded = [] { Log::Info("App open ad loaded."); };
    listener.failedToLoad = [](const std::string& message) {
        Log::Info("App open ad failed to load an ad with error : " + message);
    };
    listener.opened = [] { Log::Info("App open ad full screen content opened."); };
    listener.failedToShow = [](const std::string& message) {
        Log::Info("App open ad failed to open full screen content with error : " + message);
    };
    // A shown app-open ad is used up: the next return to the game has a fresh one.
    listener.closed = [self] {
        Log::Info("App open ad full screen content closed.");
        if (AdsController* controller = self.Get()) {
            // The reload waits a frame, so the service is not asked to load from inside its own
            // close handler.
            controller->StartCoroutine(controller->RequestNextFrame(AdFormat::AppOpen));
        }
    };
    return HandledOnMainLoop(std::move(listener));
}

void AdsController::RequestAndLoadInterstitialAd() {
    if (!running_ || InterstitialsRemoved()) {
        return;
    }
    Log::Info("Requesting Interstitial ad.");
    engine::Services::Ads().Load(AdFormat::Interstitial, InterstitialListener());
}

void AdsController::RequestAndLoadRewardedAd() {
    // Tests the run-wide keys alone, so a player whose ads were removed with videos can still ask
    // for more videos.
    if (!running_ || AdsRemoved()) {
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
    // A failed show is just logged. The next load comes from ShowInterstitialAd, which requests
    // one whenever it finds none ready.
    listener.failedToShow = [](const std::string& message) {
        Log::Info("Interstitial ad failed to show with error: " + message);
    };
    listener.closed = [self] {
        Log::Info("Interstitial ad closed.");
        if (AdsController* controller = self.Get()) {
            controller->StartCoroutine(controller->RequestNextFrame(AdFormat::Interstitial));
        }
    };
    return HandledOnMainLoop(std::move(listener));
}

engine::AdListener AdsController::RewardedListener() {
    engine::Ref<AdsController> self(this);
    engine::AdListener listener;
    listener.loaded = [] { Log::Info("Rewarded ad loaded."); };
    listener.failedToLoad = [](const std::string& message) {
        Log::Info("Rewarded ad failed to load with error: " + message);
    };
    listener.opened = [] { Log::Info("Rewarded ad opening."); };
    // Earning only marks the video as watched; the payout waits for closed, so earned has to be
    // reported first. The service's amount is logged and plays no part in what is paid.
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
        if (AdsController* controller = self.Get()) {
            controller->OnRewardedFailedToShow(message);
        }
    };
    return HandledOnMainLoop(std::move(listener));
}

void AdsController::ShowInterstitialAd(bool /*unitmediation*/) {
    if (InterstitialsRemoved()) {
        return;
    }
    const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // With a cooldown of 25 and the last ad at 100 s, an ask at 110 s is refused (25 > 10) and one
    // at 125 s passes (25 > 25 is false). The starting value of -999 lets the first ask of a run
    // through.
    if (interCooldown > now - lastInterTime) {
        Log::Error("Interstitial cooldown active");
        return;
    }
    engine::AdsService& ads = engine::Services::Ads();
    if (!ads.IsLoaded(AdFormat::Interstitial)) {
        Log::Info("Interstitial ad is not ready yet.");
        // lastInterTime stays as it was, so an ask that found nothing ready does not start the
        // cooldown.
        StartCoroutine(RequestNextFrame(AdFormat::Interstitial));
        return;
    }
    ads.Show(AdFormat::Interstitial);
    lastInterTime = now;
}

void AdsController::ShowRewardedVideoAd(int option) {
    // A second ask while a video plays must not take over the purpose the first one pays.
    if (rewardedOnScreen_) {
        Log::Info("A rewarded ad is on screen already.");
        return;
    }
    engine::AdsService& ads = engine::Services::Ads();
    if (ads.IsLoaded(AdFormat::Rewarded)) {
        // The purpose and both flags are set before Show, because a handler called on this thread
        // runs at once and would otherwise find the previous video's state.
        Option = option;
        rewardEarned_ = false;
        rewardedOnScreen_ = true;
        ads.Show(AdFormat::Rewarded);
        return;
    }
    ShowNoRewardsNotice();
    Log::Info("Rewarded ad is not ready yet.");
    StartCoroutine(RequestNextFrame(AdFormat::Rewarded));
}

// The reward is paid here, on the main loop, and only for a video watched to the end: closing it early pays
// nothing. Its purpose ends with it, so a later video never pays an earlier one's reward.
void AdsController::OnRewardedClosed() {
    // Paying comes before the resets below, since OnRewardedVideoComplete reads Option, which is 0
    // afterwards.
    if (rewardEarned_) {
        OnRewardedVideoComplete();
    } else {
        Log::Info("Rewarded ad closed before its end: nothing is paid.");
    }
    rewardEarned_ = false;
    rewardedOnScreen_ = false;
    Option = 0;
    Log::Info("Rewarded ad closed.");
    if (RemoteServerAds* remote = RemoteServerAds::instance->Get()) {
        remote->OnRewardedVideoClosed();
    }
    StartCoroutine(RequestNextFrame(AdFormat::Rewarded));
}

void AdsController::OnRewardedFailedToShow(const std::string& message) {
    Log::Info("Rewarded ad failed to show with error: " + message);
    rewardEarned_ = false;
    // Without this reset ShowRewardedVideoAd would refuse every later ask as if a video were still
    // playing.
    rewardedOnScreen_ = false;
    Option = 0;
    StartCoroutine(RequestNextFrame(AdFormat::Rewarded));
}

void AdsController::OnRewardedVideoComplete() {
    try {
        // An exception is caught here so that OnRewardedClosed still goes on to its resets and the
        // next request.
        PayRewardedVideo(Option);
    } catch (const std::exception& error) {
        Log::Error(std::string("Paying the rewarded video failed: ") + error.what());
    }
    DropRemovedAds();
}

// The video just paid may have been the last one that removes the ads: the banners go at once, not at the next
// launch.
void AdsController::DropRemovedAds() {
    if (!InterstitialsRemoved()) {
        return;
    }
    // A loaded interstitial is not destroyed here; ShowInterstitialAd turns it away by its own
    // removal check.
    DestroyBannerAd();
    DestroyRectBannerAd();
    engine::Services::Ads().Destroy(AdFormat::AppOpen);
}

void AdsController::ShowNoRewardsNotice() {
    if (NoRewards == nullptr) {
        return;
    }
    NoRewards->SetActive(true);
    // Each ask gives the notice its full time again: asked for at 0 s and 2 s, it goes at 4.5 s,
    // where the first routine would have hidden it at 2.5 s.
    if (noRewardsRoutine_ != 0) {
        StopCoroutine(noRewardsRoutine_);
    }
    noRewardsRoutine_ = StartCoroutine(HideNoRewardsLater());
}

engine::Routine AdsController::HideNoRewardsLater() {
    co_await engine::WaitForSecondsRealtime{kNoticeSeconds};
    NoRewards->SetActive(false);
    // 0 means no hide is pending, so the next ask does not stop a routine that has already ended.
    noRewardsRoutine_ = 0;
}

// The request methods repeat their checks after the wait, so a video that has just paid for the
// removal is not followed by a needless load. Formats other than the two named fall through to the
// rewarded video.
engine::Routine AdsController::RequestNextFrame(AdFormat format) {
    co_await engine::NextFrame{};
    if (format == AdFormat::Interstitial) {
        RequestAndLoadInterstitialAd();
    } else if (format == AdFormat::AppOpen) {
        LoadAppOpenAd();
    } else {
        RequestAndLoadRewardedAd();
    }
}

void AdsController::LogEvent(const std::string& text) {
    try {
        engine::Services::Analytics().LogEvent(text, {});
        // Logged after the analytics call, so an event whose sending threw leaves the warning and
        // not its name.
        Log::Info(text);
    } catch (const std::exception&) {
        Log::Warning("Analytic issue");
    }
}

}  // namespace game
