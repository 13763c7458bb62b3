/*
 * Imitates an ads library with one slot per ad format. Load stores the listener, raises the slot's
 * generation and starts a timer; FinishLoad, on the timer's thread, drops outdated generations and
 * reports the outcome, first posting a loaded banner's drawing to the main loop. Show puts up a
 * loaded banner, or spends a loaded full-screen ad and opens the overlay. The mutex guards the
 * slots, and listeners are copied and called after it is released, so they may call straight back
 * into the service.
 */
#include "engine/services/SimulatedAdsService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/SimulatedAdOverlay.h"
#include "engine/services/SimulatedBanner.h"

namespace engine {
namespace {

// The message a failed load reports, or nullptr for a load that fills.
const char* FailureOf(SimulatedAdLoads loads) {
    switch (loads) {
        case SimulatedAdLoads::NoFill:
            return "no ad to show (no fill)";
        case SimulatedAdLoads::Error:
            return "internal error of the ad network";
        case SimulatedAdLoads::Offline:
            return "network error: no connection";
        case SimulatedAdLoads::Fill:
            break;
    }
    return nullptr;
}

}  // namespace

SimulatedAdsService::SimulatedAdsService(SimulatedAdsSettings settings) : settings_(settings) {}

SimulatedAdsService::~SimulatedAdsService() = default;

void SimulatedAdsService::Load(AdFormat format, AdListener listener) {
    std::unique_lock lock(mutex_);
    Slot& slot = SlotOf(format);
    slot.listener = std::move(listener);
    // A new load gives up what the slot held: an ad already loaded no longer counts, and a banner
    // on screen goes off until the new one arrives.
    slot.loaded = false;
    SetBannerShown(format, false);
    // If load 2 is still pending when load 3 is asked for, FinishLoad for 2 finds 3 in the slot
    // and returns without a report.
    const int generation = ++slot.generation;
    Runtime* runtime = Runtime::Current();
    // This failure is reported inside the call, on the caller's thread, and not through the timer.
    if (runtime == nullptr) {
        const AdListener failed = slot.listener;
        lock.unlock();
        failed.OnFailedToLoad("no main loop to deliver the ad to");
        return;
    }
    // Held weakly, so a pending load does not keep the queue of an ended game alive.
    std::weak_ptr<MainThreadQueue> mainLoop = runtime->MainThreadHandle();
    timer_.After(settings_.loadSeconds,
                 [this, format, generation, mainLoop] { FinishLoad(format, generation, mainLoop); });
}

void SimulatedAdsService::FinishLoad(AdFormat format, int generation, std::weak_ptr<MainThreadQueue> mainLoop) {
    const char* failure = FailureOf(settings_.loads);
    AdListener listener;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        // A load asked for by a game that has ended since reaches nobody.
        if (generation != slot.generation || mainLoop.expired()) {
            return;
        }
        slot.loaded = failure == nullptr;
        listener = slot.listener;
    }
    if (failure != nullptr) {
        listener.OnFailedToLoad(failure);
        return;
    }
    // The placeholder is posted before the listener hears of the load, so a
    // game that hides the banner on hearing it finds the banner there to hide.
    if (IsBanner(format)) {
        // The queue may have gone since the check under the mutex, so it is locked again for the
        // post.
        if (std::shared_ptr<MainThreadQueue> target = mainLoop.lock()) {
            target->Post([this, life = std::weak_ptr<const bool>(life_), format, generation] {
                if (!life.expired()) {
                    ShowLoadedBanner(format, generation);
                }
            });
        }
    }
    listener.OnLoaded();
}

void SimulatedAdsService::ShowLoadedBanner(AdFormat format, int generation) {
    std::lock_guard lock(mutex_);
    // A Load or Destroy that came between the post and this call has raised the generation, and
    // the banner then stays off.
    if (generation == SlotOf(format).generation) {
        SetBannerShown(format, true);
    }
}

// Takes no lock, which lets Show call it while holding the mutex.
SimulatedAdOverlay* SimulatedAdsService::Overlay() const {
    SimulatedAdOverlay* shown = overlay_.Get();
    return shown != nullptr && !shown->Closed() ? shown : nullptr;
}

bool SimulatedAdsService::IsLoaded(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return SlotOf(format).loaded;
}

void SimulatedAdsService::Show(AdFormat format) {
    std::unique_lock lock(mutex_);
    Slot& slot = SlotOf(format);
    if (IsBanner(format)) {
        // A banner that is not loaded is simply kept hidden; its listener gets no OnFailedToShow.
        SetBannerShown(format, slot.loaded);
        return;
    }
    const AdListener listener = slot.listener;
    const char* refusal = Overlay() != nullptr ? "another ad is on screen"
                          : !slot.loaded       ? "the ad is not loaded"
                                               : nullptr;
    if (refusal != nullptr) {
        lock.unlock();
        listener.OnFailedToShow(refusal);
        return;
    }
    // One load pays for one showing, so the next Show needs a new Load.
    slot.loaded = false;
    lock.unlock();
    const float playSeconds = format == AdFormat::Rewarded ? settings_.rewardedSeconds : 0.0f;
    // Opened without the lock because OnOpened runs inside Open, and the listener may use it to
    // load the next ad.
    overlay_ = SimulatedAdOverlay::Open(format, listener, playSeconds, settings_.rewardAmount);
}

}  // namespace engine

namespace engine {

void SimulatedAdsService::Hide(AdFormat format) {
    std::lock_guard lock(mutex_);
    SetBannerShown(format, false);
}

void SimulatedAdsService::SetBannerShown(AdFormat format, bool shown) {
    Slot& slot = SlotOf(format);
    slot.bannerShown = shown;
    // The placeholder is created at the first showing and from then on only switched on and off.
    // Hiding a slot that has no view just clears the flag, which is what happens when a
    // full-screen format is loaded or destroyed.
    if (shown && slot.bannerView.Get() == nullptr) {
        slot.bannerView = Ref<SimulatedBanner>(SimulatedBanner::Create(format));
    }
    if (SimulatedBanner* view = slot.bannerView.Get()) {
        view->Owner().SetActive(shown);
    }
}

bool SimulatedAdsService::IsBannerShown(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return SlotOf(format).bannerShown;
}

void SimulatedAdsService::Destroy(AdFormat format) {
    std::lock_guard lock(mutex_);
    Slot& slot = SlotOf(format);
    slot.listener = {};
    slot.loaded = false;
    SetBannerShown(format, false);
    // Makes a load still under way outdated, so it ends without marking the slot loaded or
    // reporting.
    ++slot.generation;
}

}  // namespace engine
