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
    Slot& slot = SlotOf(format);
    slot.listener = std::move(listener);
    slot.loaded = false;
    SetBannerShown(format, false);
    const int generation = ++slot.generation;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        slot.listener.OnFailedToLoad("no main loop to deliver the ad to");
        return;
    }
    std::weak_ptr<MainThreadQueue> queue = runtime->MainThreadHandle();
    std::weak_ptr<const bool> life = life_;
    timer_.After(settings_.loadSeconds, [this, queue, life, format, generation] {
        // On the timer's thread: only the queue is touched here.
        if (std::shared_ptr<MainThreadQueue> target = queue.lock()) {
            target->Post([this, life, format, generation] {
                if (!life.expired()) {
                    FinishLoad(format, generation);
                }
            });
        }
    });
}

void SimulatedAdsService::FinishLoad(AdFormat format, int generation) {
    Slot& slot = SlotOf(format);
    if (generation != slot.generation) {
        return;
    }
    if (const char* failure = FailureOf(settings_.loads)) {
        slot.listener.OnFailedToLoad(failure);
        return;
    }
    slot.loaded = true;
    SetBannerShown(format, IsBanner(format));
    slot.listener.OnLoaded();
}

SimulatedAdOverlay* SimulatedAdsService::Overlay() const {
    SimulatedAdOverlay* shown = overlay_.Get();
    return shown != nullptr && !shown->Closed() ? shown : nullptr;
}

bool SimulatedAdsService::IsLoaded(AdFormat format) const { return SlotOf(format).loaded; }

void SimulatedAdsService::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (IsBanner(format)) {
        SetBannerShown(format, slot.loaded);
        return;
    }
    if (Overlay() != nullptr) {
        slot.listener.OnFailedToShow("another ad is on screen");
        return;
    }
    if (!slot.loaded) {
        slot.listener.OnFailedToShow("the ad is not loaded");
        return;
    }
    slot.loaded = false;
    const float playSeconds = format == AdFormat::Rewarded ? settings_.rewardedSeconds : 0.0f;
    overlay_ = SimulatedAdOverlay::Open(format, slot.listener, playSeconds, settings_.rewardAmount);
}

}  // namespace engine

namespace engine {

void SimulatedAdsService::Hide(AdFormat format) { SetBannerShown(format, false); }

void SimulatedAdsService::SetBannerShown(AdFormat format, bool shown) {
    Slot& slot = SlotOf(format);
    slot.bannerShown = shown;
    if (shown && slot.bannerView.Get() == nullptr) {
        slot.bannerView = Ref<SimulatedBanner>(SimulatedBanner::Create(format));
    }
    if (SimulatedBanner* view = slot.bannerView.Get()) {
        view->Owner().SetActive(shown);
    }
}

bool SimulatedAdsService::IsBannerShown(AdFormat format) const { return SlotOf(format).bannerShown; }

void SimulatedAdsService::Destroy(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.listener = {};
    slot.loaded = false;
    SetBannerShown(format, false);
    ++slot.generation;
}

}  // namespace engine
