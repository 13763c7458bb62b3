#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/services/AdsService.h"

namespace engine {

struct ScriptedAdsSettings {
    // A load succeeds inside the Load call instead of waiting for FinishLoad.
    bool loadsAtOnce = false;
    // A show opens, earns (a rewarded ad watched to the end) and closes inside the Show call.
    bool showsAtOnce = false;
    bool watchedToEnd = true;
    int rewardAmount = 1;
};

// Ads for tests: nothing happens on its own. The test finishes or fails each
// load and plays each shown ad to the end, or closes it early, when it wants
// to; the calls the game made are counted.
class ScriptedAdsService final : public AdsService {
public:
    explicit ScriptedAdsService(ScriptedAdsSettings settings = {}) : settings_(settings) {}

    void Load(AdFormat format, AdListener listener) override;
    bool IsLoaded(AdFormat format) const override { return SlotOf(format).loaded; }
    void Show(AdFormat format) override;
    void Hide(AdFormat format) override { SlotOf(format).bannerShown = false; }
    bool IsBannerShown(AdFormat format) const override { return SlotOf(format).bannerShown; }
    void Destroy(AdFormat format) override;

    // The load of the format under way succeeds, or fails with `message`.
    void FinishLoad(AdFormat format);
    void FailLoad(AdFormat format, const std::string& message);
    // The shown rewarded ad has played to the end.
    void WatchToEnd();
    // The shown ad is closed by the player.
    void CloseShown();

    std::optional<AdFormat> Showing() const { return showing_; }
    int LoadRequests(AdFormat format) const { return SlotOf(format).loadRequests; }
    int ShowRequests(AdFormat format) const { return SlotOf(format).showRequests; }

private:
    struct Slot {
        AdListener listener;
        bool loading = false;
        bool loaded = false;
        bool bannerShown = false;
        int loadRequests = 0;
        int showRequests = 0;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }

    ScriptedAdsSettings settings_;
    std::array<Slot, kAdFormatCount> slots_;
    std::optional<AdFormat> showing_;
};

}  // namespace engine
