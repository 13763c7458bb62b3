#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/RewardTypes.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The menu's rewarded-video buttons: coins for one video, the removal of ads after a few, and the multi-video
// rewards whose progress a slider shows (the coin trio's coins, the gun trios' Revolver). A watched video is paid
// into the save by the ad controller; this keeps what the buttons show in step with the save and pays a counter
// that reached its reward, at every menu start and after every video.
class MenuRewardedButtons : public engine::Component {
public:
    // A multi-video button: its card (hidden when the reward is no longer offered), the slider of the videos
    // watched and the counter that says how many of how many.
    struct CounterButton {
        engine::GameObject* card = nullptr;
        engine::Slider* slider = nullptr;
        engine::Text* counter = nullptr;
    };

    // Set by the menu's builders.
    std::vector<CounterButton> storeCoinTrioRewarededBtns;
    std::vector<CounterButton> storeGunTrioRewarededBtns;
    std::vector<CounterButton> GunTrioRewarededBtns;
    engine::Button* mainMenuSoloRewardedVideoBtn = nullptr;
    engine::GameObject* RemoveAdsRewardedBtn = nullptr;
    engine::Text* removeAdsCounter = nullptr;

    // Pays every counter that reached its reward, then shows the counters, the videos the removal of ads still
    // takes and which buttons are offered.
    void RewardedBtnSetting();
    // The gun panel's Revolver trio, for the gun the panel shows now.
    void ShowGunPanelTrio();

    // The buttons: each asks for a video with its own purpose.
    void CoinsReward();
    void MainMenuSoloVideo();
    void StoreCoinTrioVideo();
    void StoreGunTrioVideo();
    void GunSelGunTrioVideo();
    void RemoveAdsVideo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Watch(int option);
    // True when the counter had reached its reward and it was paid.
    bool PayCoinTrio();
    bool PayGunTrio(RewardedVideo id);
    void ShowCounters(const std::vector<CounterButton>& buttons, RewardedVideo id, bool offered);
    void ShowRemoveAds();
    // The solo button cannot be used while the guided first run goes on; it is looked at again every few seconds.
    engine::Routine refRecursiveRewarededBtnsAvailabilityPS();

    bool subscribed_ = false;
};

}  // namespace game
