#include "game/panels/level/RollingNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Most of the way in about a second, and never slower than this many a second near the end.
constexpr float kCatchUpRate = 4.0f;
constexpr float kSlowestCount = 60.0f;

}  // namespace

void RollingNumber::Awake() {
    text_ = Owner().GetComponent<engine::Text>();
    if (text_ != nullptr) {
        text_->SetText("0");
    }
}

void RollingNumber::Update() {
    if (shown_ == target_) {
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    const float gap = target_ - shown_;
    const float step = std::max(std::abs(gap) * std::min(1.0f, dt * kCatchUpRate), dt * kSlowestCount);
    shown_ = std::abs(gap) <= step ? target_ : shown_ + std::copysign(step, gap);
    if (text_ != nullptr) {
        text_->SetText(std::to_string(std::llround(shown_)));
    }
}

}  // namespace game
