#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/RewardTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class WheelGraphic;
class WheelOfFortune;

// The wheel of fortune's panel: the wheel turning under its pointer, the prize it points at, and the one button that
// fits the moment — SPIN for the free spin, SPIN AGAIN for a video, CLAIM (or TRY AGAIN for nothing) once it
// stops. BACK hides while the wheel turns or a prize waits; closing the panel another way pays a waiting prize, so
// no spin is ever lost and the player is never stuck.
class WheelPanel : public engine::Component {
public:
    WheelGraphic* wheel = nullptr;
    std::vector<engine::GameObject*> sectorLabels;
    engine::Text* txtReward = nullptr;
    engine::Text* txtDisclaimer = nullptr;
    engine::Image* imgReward = nullptr;
    engine::Button* SpinWheelBtn = nullptr;
    engine::Button* WatchAdToSpinAgainBtn = nullptr;
    engine::Button* ClaimRewardBtn = nullptr;
    engine::Text* claimText = nullptr;
    engine::Button* SpinWheelPanelBackBtn = nullptr;
    // Where the rewards' coins start their flight to the counter, in canvas units from the centre.
    float rewardX = 0.0f;
    float rewardY = 0.0f;

    WheelPanel();
    ~WheelPanel() override;

    void OnClickSpin();
    void OnClickClaim();
    void OnClickVideoSpin();
    const WheelOfFortune& Round() const { return *round_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnVideoReward(RewardedVideo purpose);
    void ShowPrize(FreeSpinRewardType prize);
    void ShowIdle();
    void PlaceSectors();
    void ButtonStates();

    std::unique_ptr<WheelOfFortune> round_;
    float stoppedFor_ = 0.0f;
};

// Builds the panel's parts into a template root.
void BuildWheelPanel(engine::GameObject& root);

}  // namespace game
