/*
 * Requests an interstitial shortly after the component is enabled. Awake binds ShowAD under the
 * name that OnEnable passes to Invoke, so the two strings must stay the same.
 */
#include "game/panels/ads/showinter.h"

#include "engine/prefs/Preferences.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/AdsController.h"
#include "game/services/RemoteServerAds.h"

namespace game {

namespace pk = PreferenceKeys;

void showinter::Awake() { BindMethod("ShowAD", &showinter::ShowAD); }

// The panel's own pop-in gets its moment before a full-screen ad covers it.
void showinter::OnEnable() { Invoke("ShowAD", kShowDelay); }

void showinter::ShowAD() {
    if (RemoteServerAds::ConfigAd) {
        AdsController::Get().ShowInterstitialAd(false);
        return;
    }
    auto& prefs = engine::Preferences::Get();
    const int shown = SaturatingAdd(prefs.GetInt(pk::pk_AdShown), 1);
    prefs.SetInt(pk::pk_AdShown, shown);
    // Starting from 0, the first call saves 1 and shows nothing; the second reaches 2, requests
    // the ad and saves 0.
    if (shown > 1) {
        AdsController::Get().ShowInterstitialAd(false);
        prefs.SetInt(pk::pk_AdShown, 0);
    }
}

}  // namespace game
