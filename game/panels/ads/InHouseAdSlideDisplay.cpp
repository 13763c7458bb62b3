#include "game/panels/ads/InHouseAdSlideDisplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/core/OfferAvailability.h"
#include "game/services/AdsController.h"

namespace game {

namespace {

// A delay of nothing would turn the slides every frame.
constexpr float kLeastSlideDelay = 0.5f;

}  // namespace

bool InHouseAdSlideDisplay::AdsRemoved(const engine::PreferenceStore& prefs) {
    return !OfferAvailability::IsOfferRemoveAdsAvailable(prefs) || AdsController::AdsRemovedForTheRun(prefs);
}

void InHouseAdSlideDisplay::OnEnable() {
    if (AdsRemoved(engine::Preferences::Get())) {
        onAdsDestroy.Raise();
        engine::Destroy(toDestroy != nullptr ? toDestroy : &Owner());
        return;
    }
    siblingIndex = 0;
    ShowOnly(siblingIndex);
    StartCoroutine(Cycle());
}

void InHouseAdSlideDisplay::ShowOnly(int index) {
    if (slidesContainer == nullptr) {
        return;
    }
    for (int i = 0; i < slidesContainer->ChildCount(); ++i) {
        slidesContainer->GetChild(i)->SetActive(i == index);
    }
}

// The container is read on every turn, so slides added or removed while it runs are shown as they are now.
engine::Routine InHouseAdSlideDisplay::Cycle() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{std::max(slideDelay, kLeastSlideDelay)};
        const int count = slidesContainer != nullptr ? slidesContainer->ChildCount() : 0;
        if (count == 0) {
            continue;
        }
        siblingIndex = (siblingIndex + 1) % count;
        ShowOnly(siblingIndex);
    }
}

}  // namespace game
