#pragma once

#include "game/catalogue/TimedRewardRules.h"
#include "game/core/RewardTypes.h"
#include "game/timed/WheelSpin.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// One sitting at the wheel of fortune: a spin (the run's free one, or one more after a video or an extra-spin
// prize), the wheel slowing down, and the claim of the prize under the pointer, paid exactly once. The free spin
// is counted in FreeSpinOrder, so it is spent for the whole run however often the wheel is opened.
class WheelOfFortune {
public:
    enum class Stage { Ready, Turning, Stopped };

    explicit WheelOfFortune(WheelRules rules);

    // Whether the spin button is there: a free spin is left in this run.
    bool FreeSpinReady() const;
    // Whether the button for one more spin after a video is there instead.
    bool VideoSpinOffered() const;
    // A watched video gives one more spin.
    void GrantVideoSpin();
    // Starts the free spin at the start speed `speedIndex` picks (wrapped into the list) and counts it for the daily
    // task; false when there is no free spin or the wheel is not ready.
    bool Spin(int speedIndex);
    // One frame; true on the frame the wheel stops.
    bool Step(float frameSeconds);
    // Lets a turning wheel run out at once, as if the frames had passed: the panel closing mid-spin pays what the
    // spin would have.
    void FinishNow(float frameSeconds);

    Stage CurrentStage() const { return stage_; }
    const WheelSpin& Wheel() const { return spin_; }
    const WheelRules& Rules() const { return rules_; }
    FreeSpinRewardType PrizeUnderPointer() const;
    // The wheel has stopped and its prize is not paid yet.
    bool PrizeWaiting() const { return stage_ == Stage::Stopped; }
    // Pays the prize under the pointer; false when none is waiting. Nothing also counts as a claimed spin.
    bool Claim(engine::PreferenceStore& prefs);

    // The coins a coin prize pays; 0 for the others.
    static int CoinsOf(FreeSpinRewardType prize);

private:
    WheelRules rules_;
    WheelSpin spin_;
    Stage stage_ = Stage::Ready;
};

}  // namespace game
