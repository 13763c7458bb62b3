/*
 * Plays the part of an ad network with one slot per format and at most one full-screen ad showing.
 * Load stores the listener, FinishLoad or FailLoad settles the load, and Show, WatchToEnd and
 * CloseShown carry the ad through to its end, or Show runs those steps itself when the settings
 * say so.
 */
#include "ScriptedAdsService.h"

namespace engine {

void ScriptedAdsService::Load(AdFormat format, AdListener listener) {
    Slot& slot = SlotOf(format);
    ++slot.loadRequests;
    slot.listener = std::move(listener);
    slot.loaded = false;
    slot.loading = true;
    if (settings_.loadsAtOnce) {
        FinishLoad(format);
    }
}

void ScriptedAdsService::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // A load settles once: a second call, or one after Destroy, reaches no listener.
    if (!slot.loading) {
        return;
    }
    slot.loading = false;
    slot.loaded = true;
    slot.bannerShown = IsBanner(format);
    slot.listener.OnLoaded();
}

void ScriptedAdsService::FailLoad(AdFormat format, const std::string& message) {
    Slot& slot = SlotOf(format);
    if (!slot.loading) {
        return;
    }
    slot.loading = false;
    slot.listener.OnFailedToLoad(message);
}

void ScriptedAdsService::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    ++slot.showRequests;
    if (IsBanner(format)) {
        // A banner never takes showing_, so it can be up together with a full-screen ad.
        slot.bannerShown = slot.loaded;
        return;
    }
    if (showing_.has_value()) {
        slot.listener.OnFailedToShow("another ad is on screen");
        return;
    }
    if (!slot.loaded) {
        slot.listener.OnFailedToShow("the ad is not loaded");
        return;
    }
    // A show uses up the load, so the next one needs a new Load.
    slot.loaded = false;
    showing_ = format;
    slot.listener.OnOpened();
    if (settings_.showsAtOnce) {
        if (settings_.watchedToEnd) {
            WatchToEnd();
        }
        CloseShown();
    }
}

void ScriptedAdsService::Destroy(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.listener = {};
    slot.loading = false;
    slot.loaded = false;
    slot.bannerShown = false;
}

void ScriptedAdsService::WatchToEnd() {
    // With nothing on screen the empty optional compares unequal, so no reward is paid.
    if (showing_ == AdFormat::Rewarded) {
        SlotOf(AdFormat::Rewarded).listener.OnEarned(settings_.rewardAmount);
    }
}

void ScriptedAdsService::CloseShown() {
    if (!showing_.has_value()) {
        return;
    }
    // The listener may load the next ad at once, which replaces the one held: keep this show's own.
    const AdListener listener = SlotOf(*showing_).listener;
    // Cleared before the callback, so that a listener showing another ad from OnClosed is not
    // refused.
    showing_.reset();
    listener.OnClosed();
}

}  // namespace engine
