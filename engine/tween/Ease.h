#pragma once

namespace engine {

// Shapes of motion over a tween's normalised time.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased progress at normalised time `t` (0..1, clamped). Every curve
// starts at 0 and ends at 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
