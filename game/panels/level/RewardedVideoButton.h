#pragma once

#include "engine/core/Component.h"
#include "game/core/RewardTypes.h"

namespace engine {
class Button;
}

namespace game {

// A button that offers a rewarded video: it tells the ad controller which
// reward the video pays and shows it. With `forFailure` the reward is the
// one that lets the lost level go on (more time, more bullets, a second
// chance, more auto-shots), and the button is hidden when the loss cannot be
// made good. The component sits on the button's holder so it can hide the
// button; the button calls Watch.
class RewardedVideoButton : public engine::Component {
public:
    engine::Button* button = nullptr;
    RewardedVideo purpose = RewardedVideo::none;
    bool forFailure = false;

    // What continuing after a loss of this kind pays; none when the loss is final.
    static RewardedVideo ContinuePurpose(FailureType failure);

    RewardedVideo CurrentPurpose() const;
    void Watch();

protected:
    void OnEnable() override;
};

}  // namespace game
