#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "engine/core/Ref.h"
#include "engine/services/AdsService.h"
#include "engine/services/BackgroundTimer.h"

namespace engine {

class MainThreadQueue;
class SimulatedAdOverlay;
class SimulatedBanner;

// How every load of the stand-in ends: as a phone's ads library can end it.
enum class SimulatedAdLoads { Fill, NoFill, Error, Offline };

struct SimulatedAdsSettings {
    // Wall-clock seconds a load takes, on a thread of its own.
    double loadSeconds = 0.5;
    // Real-time seconds a rewarded video plays before it earns.
    float rewardedSeconds = 5.0f;
    int rewardAmount = 1;
    SimulatedAdLoads loads = SimulatedAdLoads::Fill;
};

// The desktop's ads: a load finishes on a thread of its own after a short
// delay and reports there, as a phone's ads library does, so the game must
// move what it hears onto the main loop itself. What the stand-in draws (the
// banners' placeholders, the full-screen overlay of the game's own UI that
// the player closes) is made on the main loop.
class SimulatedAdsService final : public AdsService {
public:
    explicit SimulatedAdsService(SimulatedAdsSettings settings = {});
    ~SimulatedAdsService() override;

    void Load(AdFormat format, AdListener listener) override;
    bool IsLoaded(AdFormat format) const override;
    void Show(AdFormat format) override;
    void Hide(AdFormat format) override;
    bool IsBannerShown(AdFormat format) const override;
    void Destroy(AdFormat format) override;

    // The ad on screen, if there is one.
    SimulatedAdOverlay* Overlay() const;

private:
    struct Slot {
        AdListener listener;
        bool loaded = false;
        bool bannerShown = false;
        Ref<SimulatedBanner> bannerView;
        // Tells a finished load from one a later load replaced.
        int generation = 0;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    // On the timer's thread.
    void FinishLoad(AdFormat format, int generation, std::weak_ptr<MainThreadQueue> mainLoop);
    // On the main loop, once a banner's load has come back.
    void ShowLoadedBanner(AdFormat format, int generation);
    // Puts the banner's placeholder on screen or takes it off; the caller holds mutex_.
    void SetBannerShown(AdFormat format, bool shown);

    SimulatedAdsSettings settings_;
    // Guards the slots, which the timer's thread reads and writes as a load ends.
    mutable std::mutex mutex_;
    std::array<Slot, kAdFormatCount> slots_;
    Ref<SimulatedAdOverlay> overlay_;
    // Results posted to the main loop check it, so none reaches a service that is gone.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    // Last, so its thread has stopped before anything it could touch is destroyed.
    BackgroundTimer timer_;
};

}  // namespace engine
