/*
 * Checks the easing curves in two ways: every listed curve must run from 0 to 1 and hold those
 * ends outside that range, and chosen curves must pass through known points between them.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// Kept by hand: a curve that is not listed here is not covered by the end-point test.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InQuad,      Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,
    Ease::InSine,    Ease::OutSine,     Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InBack,      Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsClamped) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::Evaluate(ease, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::Evaluate(ease, 1.0f), 1.0f, 1e-3f);
        // Times past the end count as 1 and times before the start as 0.
        EXPECT_NEAR(engine::Evaluate(ease, 2.0f), 1.0f, 1e-3f);
        EXPECT_NEAR(engine::Evaluate(ease, -1.0f), 0.0f, 1e-3f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror In curves: InBounce at 0.5 is 1 - 0.765625 = 0.234375. The back and
    // elastic rows leave the 0 to 1 range on purpose, so only time is clamped, not the result.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InBack, 0.2f, -0.04645f},   {Ease::OutBack, 0.8f, 1.04645f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

}  // namespace
