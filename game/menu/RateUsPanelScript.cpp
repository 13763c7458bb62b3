/*
 * Turns a star press into a lit row and a visible rate button, and a press of that button into an
 * opened store link, a saved flag and a delayed close. The close goes through the menu control.
 */
#include "game/menu/RateUsPanelScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/MainMenuControl.h"

namespace game {

namespace {

constexpr engine::Color kStarLit{1.0f, 0.8f, 0.22f, 1.0f};
constexpr engine::Color kStarDim{0.22f, 0.25f, 0.33f, 1.0f};
constexpr int kReviewFrom = 4;
constexpr float kCloseDelay = 0.5f;

}  // namespace

// The name given here must match the one passed to Invoke, which finds the method by that string.
RateUsPanelScript::RateUsPanelScript() { BindMethod("HideRateAuto", &RateUsPanelScript::HideRateAuto); }

void RateUsPanelScript::Start() {
    if (RateUsBtn != nullptr) {
        RateUsBtn->Owner().SetActive(false);
    }
    // A rating of 0 dims every star and leaves the rate button hidden.
    OnClickStar(0);
}

void RateUsPanelScript::OnClickStar(int num) {
    if (RateUsBtn != nullptr && num > 0) {
        RateUsBtn->Owner().SetActive(true);
    }
    // Picking 3 lights indices 0 to 2 and dims 3 and 4; a lower pick later dims stars again.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetColor(static_cast<int>(i) < num ? kStarLit : kStarDim);
    }
    gotoGooglePlay = num >= kReviewFrom;
}

void RateUsPanelScript::OnClickRateUs() {
    gotoGooglePlay = true;
    engine::Services::Intents().Open(GameData::Current().settingsLinks.Address(SettingsLink::Rate));
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_RateDone, PreferenceKeys::FlagSet);
    if (RateUsBtn != nullptr) {
        // The panel stays up for another half second, and a second press in that time must not
        // open the link again.
        RateUsBtn->SetInteractable(false);
    }
    Invoke("HideRateAuto", kCloseDelay);
}

void RateUsPanelScript::HideRateAuto() {
    if (MainMenuControl* control = InstanceOf<MainMenuControl>()) {
        control->BackRate();
    }
}

}  // namespace game
