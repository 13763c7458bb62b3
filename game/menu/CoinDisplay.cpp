/*
 * Shows a coin count that runs towards its latest figure. Show parses the text and sets the
 * target, and Update moves the shown value there on unscaled time, asking for the full frame rate
 * only while it is moving.
 */
#include "game/menu/CoinDisplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/FrameDemand.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Most of the way in about a second, and never slower than this many coins a second near the end.
constexpr double kCatchUpRate = 4.0;
constexpr double kSlowestCount = 90.0;

}  // namespace

void CoinDisplay::Show(const std::string& coins) {
    long long value = 0;
    const auto [end, error] = std::from_chars(coins.data(), coins.data() + coins.size(), value);
    // The whole text must be a number: "12a" is shown as it is, and the target stays unchanged.
    if (error != std::errc{} || end != coins.data() + coins.size()) {
        if (text != nullptr) {
            text->SetText(coins);
        }
        return;
    }
    target_ = static_cast<double>(value);
    if (!hasFigure_) {
        hasFigure_ = true;
        shown_ = target_;
        if (text != nullptr) {
            text->SetText(coins);
        }
    }
}

void CoinDisplay::Update() {
    if (shown_ == target_) {
        return;
    }
    engine::FrameDemand::KeepFullRate();
    const double dt = engine::Time::UnscaledDeltaTime();
    const double gap = target_ - shown_;
    // With a gap of 1000 and a frame of 0.1 s the step is 400; with a gap of 10 the minimum of 9
    // wins. The share is capped at 1 so a long frame can't overshoot.
    const double step = std::max(std::abs(gap) * std::min(1.0, dt * kCatchUpRate), dt * kSlowestCount);
    // The last step lands exactly on the target, which lets the equality test above end the count.
    shown_ = std::abs(gap) <= step ? target_ : shown_ + std::copysign(step, gap);
    if (text != nullptr) {
        text->SetText(std::to_string(std::llround(shown_)));
    }
}

}  // namespace game
