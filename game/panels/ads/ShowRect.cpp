/*
 * Asks for the rectangle banner when enabled and hides it when disabled, provided the controller
 * exists and still wants it.
 */
#include "game/panels/ads/ShowRect.h"

#include "game/services/AdsController.h"

namespace game {

void ShowRect::OnEnable() {
    if (AdsController* ads = AdsController::Instance->Get()) {
        ads->ShowRectBanner();
    }
}

void ShowRect::OnDisable() {
    AdsController* ads = AdsController::Instance->Get();
    if (ads != nullptr && ads->RectBannerWanted()) {
        ads->HideRectBanner();
    }
}

}  // namespace game
