#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Moves its object back and forth between where it starts and `position2` (local coordinates), pausing at
// each end: `delay1` at `position2`, `delay2` back at the start.
class PositionHandler : public engine::Component {
public:
    engine::Vector3 position1;
    engine::Vector3 position2;
    engine::Vector3 currentPos;
    engine::Vector3 targetPos;
    float speed = 1.0f;
    float delay1 = 1.0f;
    float delay2 = 1.0f;
    // Eases out towards each end instead of moving at a steady speed.
    bool Lerp = false;
    bool isDelayed = false;

    // Within this distance of an end the mover counts as arrived.
    static constexpr float kArrival = 0.1f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EndDelay();
};

}  // namespace game
