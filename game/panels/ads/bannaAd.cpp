/*
 * Asks the ads controller, if there is one, for the banner.
 */
#include "game/panels/ads/bannaAd.h"

#include "game/services/AdsController.h"

namespace game {

void bannaAd::Start() {
    if (AdsController* ads = AdsController::Instance->Get()) {
        ads->ShowBanner();
    }
}

}  // namespace game
