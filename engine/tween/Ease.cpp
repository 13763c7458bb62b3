/*
 * Turns normalised time into eased progress. Evaluate clamps the time and picks a curve; many out
 * forms are the in form mirrored, 1 - in(1 - t), and many in-out forms join two halves through
 * InOut. Bounce goes the other way, its out form being the one written out. Nothing is remembered
 * between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The classic overshoot: about 10 % past the target.
constexpr float kBack = 1.70158f;
// InOut halves the overshoot, so the constant is raised to make up for it: about 2.595 dips 20 %
// below the start, which halves to the same 10 %.
constexpr float kBackInOut = kBack * 1.525f;
// One elastic wobble every 0.3 of the tween.
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own low point. As n is d squared, the
// first reaches 1 at t = 1 / d, where the next takes over. For t = 0.5 the second applies: t
// becomes about -0.045 and the result about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula alone gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = kElasticPeriod / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * (2.0f * kPi) / kElasticPeriod);
}

float OutElastic(float t) { return 1.0f - InElastic(1.0f - t); }

// Builds the in-out form of a curve from its "in" half.
template <class In>
float InOut(float t, In in) {
    // With inQuad, 0.25 gives 0.25 * 0.5 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; the halves meet
    // at 0.5 because in(1) is 1.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto inQuad = [](float x) { return x * x; };
    const auto inCubic = [](float x) { return x * x * x; };
    const auto inQuart = [](float x) { return x * x * x * x; };
    const auto inSine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return 1.0f - inQuad(1.0f - t);
        case Ease::InOutQuad:
            return InOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return 1.0f - inCubic(1.0f - t);
        case Ease::InOutCubic:
            return InOut(t, inCubic);
        case Ease::InQuart:
            return inQuart(t);
        case Ease::OutQuart:
            return 1.0f - inQuart(1.0f - t);
        case Ease::InOutQuart:
            return InOut(t, inQuart);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1.0f - InExpo(1.0f - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            // Negative until t passes about 0.63, which is the pull back before the move.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); });
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace engine
