#pragma once

#include "engine/core/Component.h"
#include "engine/services/AdsService.h"

namespace engine {

class Text;

// A shown simulated ad: a full-screen canvas above everything the game draws
// that takes every pointer event, so nothing beneath can be pressed. An
// interstitial only waits for its close button; a rewarded video counts down
// in real time (a slowed game clock does not slow it) and earns only when it
// has played to the end. The close button is always there, and Escape or the
// back key closes as well. The overlay lives through scene loads.
class SimulatedAdOverlay : public Component {
public:
    // Above every canvas of the game.
    static constexpr int kSortOrder = 30000;

    // Builds the overlay and reports it opened. `playSeconds` is the length
    // of a rewarded video; an interstitial has none.
    static SimulatedAdOverlay* Open(AdFormat format, AdListener listener, float playSeconds, int rewardAmount);

    // Closes the ad, as its close button does.
    void Close();
    bool Earned() const { return earned_; }
    bool Closed() const { return closed_; }
    // Real-time seconds a rewarded video still has to play.
    float SecondsLeft() const;

protected:
    void Update() override;

private:
    void ShowCountdown();

    AdFormat format_ = AdFormat::Interstitial;
    AdListener listener_;
    float playSeconds_ = 0.0f;
    int rewardAmount_ = 0;
    double shownAt_ = 0.0;
    bool earned_ = false;
    bool closed_ = false;
    Text* countdown_ = nullptr;
};

}  // namespace engine
