/*
 * Pays out finished video rewards and keeps the menu's reward buttons and counters in step with
 * the save. A press only asks AdsController for a video; RewardedBtnSetting runs later, on the
 * menu start event or the video paid event, and reads the result from the preferences. It pays
 * before it draws, so the counters show what is left after a payout. A separate coroutine holds
 * the solo button back while the tutorial runs.
 */
#include "game/menu/MenuRewardedButtons.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/services/AdsController.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// How often the solo button looks again whether the guided first run still holds it back.
constexpr float kSoloRecheckSeconds = 10.0f;

const RewardRules& Rules() { return GameData::Current().rewards; }

// The videos watched towards a multi-video reward, as far as the save can be trusted: never below none, never past
// the reward.
int Watched(RewardedVideo id) {
    // With three videos needed, a stored -2 reads as 0 and a stored 7 as 3. This limits only what
    // is displayed; the pay methods read the raw counter.
    return std::clamp(engine::Preferences::Get().GetInt(NameOf(id)), 0, Rules().trioVideos);
}

bool RevolverOffered() { return !IsGunOwned(engine::Preferences::Get(), GunNames::Revolver); }

// The gun panel offers the Revolver's trio on the Revolver's own page.
bool RevolverOnGunPanel() {
    // With no menu keeper there is no selected gun, so the trio is not offered.
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    return keeper != nullptr && keeper->currentSelected == static_cast<int>(GunNames::Revolver);
}

}  // namespace

void MenuRewardedButtons::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would run the whole refresh
    // twice for one event.
    if (!subscribed_) {
        MainMenuAutonomous::MMStartEvent->Add(this, &MenuRewardedButtons::RewardedBtnSetting);
        AdsController::MenuVideoPaidEvent->Add(this, &MenuRewardedButtons::RewardedBtnSetting);
        subscribed_ = true;
    }
    StartCoroutine(refRecursiveRewarededBtnsAvailabilityPS());
}

void MenuRewardedButtons::OnDisable() {
    // Mirrors OnEnable: an event added there has to be removed here too, or it would go on calling
    // a disabled component.
    if (subscribed_) {
        MainMenuAutonomous::MMStartEvent->Remove(this, &MenuRewardedButtons::RewardedBtnSetting);
        AdsController::MenuVideoPaidEvent->Remove(this, &MenuRewardedButtons::RewardedBtnSetting);
        subscribed_ = false;
    }
}

// Paying resets counters and may give the Revolver, so it comes before the cards are drawn; the
// other way round they would show a full counter and offer a gun just given. The keeper is
// refreshed last, and without one the payouts still stand.
void MenuRewardedButtons::RewardedBtnSetting() {
    const bool coinsPaid = PayCoinTrio();
    const bool storeGunGiven = PayGunTrio(RewardedVideo::StoreGunTrio);
    // Called even when the store trio has just given the gun, so a second full counter is cleared
    // as well. In that case only the first call returns true.
    const bool panelGunGiven = PayGunTrio(RewardedVideo::GunSelGunTrio);
    ShowCounters(storeCoinTrioRewarededBtns, RewardedVideo::StoreCoinTrio, true);
    ShowCounters(storeGunTrioRewarededBtns, RewardedVideo::StoreGunTrio, RevolverOffered());
    ShowGunPanelTrio();
    ShowRemoveAds();
    MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        return;
    }
    // Every menu video is paid in coins or counts towards a reward: the coin texts always follow.
    keeper->RefreshGameCoins();
    if (storeGunGiven || panelGunGiven) {
        keeper->CheckWeaponsSystem();
    }
    if (coinsPaid) {
        engine::Log::Info("The coin trio paid " + std::to_string(Rules().trioCoins) + " coins");
    }
}

// A full counter goes back to 0 and any surplus is dropped: with three needed, a stored 4 pays
// once and leaves nothing over. The number needed must be above zero, or every call would pay.
bool MenuRewardedButtons::PayCoinTrio() {
    auto& prefs = engine::Preferences::Get();
    if (prefs.GetInt(pk::pk_StoreCoinTrio) < Rules().trioVideos) {
        return false;
    }
    // The reset and the coins belong in one transaction: saving only the reset would lose the
    // reward, and saving only the coins would pay it again.
    engine::PreferenceTransaction save(prefs);
    prefs.SetInt(pk::pk_StoreCoinTrio, 0);
    AddCoins(prefs, Rules().trioCoins);
    return true;
}

// The counter starts again once the Revolver is given, so it is given once, not at every menu start after.
bool MenuRewardedButtons::PayGunTrio(RewardedVideo id) {
    auto& prefs = engine::Preferences::Get();
    const std::string_view key = NameOf(id);
    if (prefs.GetInt(key) < Rules().trioVideos) {
        return false;
    }
    engine::PreferenceTransaction save(prefs);
    prefs.SetInt(key, 0);
    // The counter is cleared before the gift is tried, so a full counter for an owned Revolver is
    // used up and does not log the warning at each refresh.
    if (!GiveGun(prefs, GunNames::Revolver)) {
        engine::Log::Warning(std::string(key) + " was full but the Revolver is owned already: nothing more to give");
        return false;
    }
    engine::Log::Info(std::string(key) + " gave the Revolver");
    return true;
}

// Depends on the selected gun as well as on ownership, so it has to run again when the selection
// changes.
void MenuRewardedButtons::ShowGunPanelTrio() {
    ShowCounters(GunTrioRewarededBtns, RewardedVideo::GunSelGunTrio, RevolverOffered() && RevolverOnGunPanel());
}

// Card, slider and counter are each optional. The numbers are written even when the card is
// hidden, so they are right once it is offered.
void MenuRewardedButtons::ShowCounters(const std::vector<CounterButton>& buttons, RewardedVideo id, bool offered) {
    const int watched = Watched(id);
    const int needed = Rules().trioVideos;
    for (const CounterButton& button : buttons) {
        if (button.card != nullptr) {
            button.card->SetActive(offered);
        }
        if (button.slider != nullptr) {
            // The maximum is set first, so the value is placed against the new range.
            button.slider->SetMaxValue(static_cast<float>(needed));
            button.slider->SetValue(static_cast<float>(watched));
        }
        if (button.counter != nullptr) {
            button.counter->SetText(
                Caption(TextId::MenuVideoProgress, {std::to_string(watched), std::to_string(needed)}));
        }
    }
}

// With five videos needed, a stored -2 leaves 3. The clamp shows 5 for a counter above 0 and 0 for
// one below -5. The button goes by the pk_removeAds flag and not by this number.
void MenuRewardedButtons::ShowRemoveAds() {
    const auto& prefs = engine::Preferences::Get();
    const int needed = Rules().removeAdsVideos;
    // The stored counter goes down from 0 by one per video; what is left to watch is needed plus that.
    const int left = std::clamp(SaturatingAdd(prefs.GetInt(pk::pk_RemoveAdsCounter), needed), 0, needed);
    if (removeAdsCounter != nullptr) {
        removeAdsCounter->SetText(std::to_string(left));
    }
    if (RemoveAdsRewardedBtn != nullptr) {
        RemoveAdsRewardedBtn->SetActive(!IsFlagSet(prefs, pk::pk_removeAds));
    }
}

// Nothing is paid here; the payout waits for RewardedBtnSetting.
void MenuRewardedButtons::Watch(int option) { AdsController::Get().ShowRewardedVideoAd(option); }

// Coins and ad removal use fixed option numbers, while the other videos get theirs from their
// RewardedVideo id.
void MenuRewardedButtons::CoinsReward() { Watch(AdsController::kCoinVideoOption); }
void MenuRewardedButtons::MainMenuSoloVideo() { Watch(AdsController::OptionFor(RewardedVideo::MainMenuSolo)); }
void MenuRewardedButtons::StoreCoinTrioVideo() { Watch(AdsController::OptionFor(RewardedVideo::StoreCoinTrio)); }
void MenuRewardedButtons::StoreGunTrioVideo() { Watch(AdsController::OptionFor(RewardedVideo::StoreGunTrio)); }
void MenuRewardedButtons::GunSelGunTrioVideo() { Watch(AdsController::OptionFor(RewardedVideo::GunSelGunTrio)); }
void MenuRewardedButtons::RemoveAdsVideo() { Watch(AdsController::kRemoveAdsOption); }

engine::Routine MenuRewardedButtons::refRecursiveRewarededBtnsAvailabilityPS() {
    while (true) {
        // Checked once at the start and again after each wait, so the button can lag behind the
        // end of the tutorial by up to ten seconds.
        if (mainMenuSoloRewardedVideoBtn != nullptr) {
            mainMenuSoloRewardedVideoBtn->SetInteractable(!TopCanvas::IsTutorialRunning());
        }
        co_await engine::WaitForSecondsRealtime{kSoloRecheckSeconds};
    }
}

}  // namespace game
