#include "game/menu/CoinFlight.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InstanceOf.h"
#include "game/core/UiKit.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/panels/level/PanelKit.h"

namespace game {
namespace {

constexpr int kCoins = 8;
constexpr float kCoinSize = 72.0f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kStaggerSeconds = 0.07f;
// The coin of the top bar's counter, from the canvas centre: the bar is 130 units high, the counter's pill sits
// 510 units in from the right edge and its coin 105 units left of the pill's middle.
constexpr engine::Vector2 kCounterCoin{960.0f - 510.0f - 105.0f, 540.0f - 65.0f};
constexpr float kArcHeight = 160.0f;

}  // namespace

void CoinFlight::PayToCounter(engine::GameObject* canvas, engine::Vector2 from, bool flies) {
    const auto refresh = [] {
        if (MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>()) {
            keeper->RefreshGameCoins();
        }
    };
    if (flies && canvas != nullptr) {
        Launch(*canvas, from, refresh);
    } else {
        refresh();
    }
}

void CoinFlight::Launch(engine::GameObject& canvas, engine::Vector2 from, std::function<void()> landed) {
    engine::GameObject* node = ui::AddStretched(canvas, "CoinFlight");
    node->SetAsLastSibling();
    auto* flight = node->AddComponent<CoinFlight>();
    flight->from_ = from;
    flight->landed_ = std::move(landed);
    for (int i = 0; i < kCoins; ++i) {
        engine::Image* coin = panel::AddIcon(*node, "FlyingCoin", "coin", from, kCoinSize);
        flight->coins_.push_back(&coin->Owner());
    }
}

void CoinFlight::Update() {
    elapsed_ += engine::Time::UnscaledDeltaTime();
    bool allLanded = true;
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        const float t = std::clamp((elapsed_ - kStaggerSeconds * static_cast<float>(i)) / kFlightSeconds, 0.0f, 1.0f);
        // Each coin leaves a little off the others and eases in, so the handful reads as a stream, not one coin.
        const float spread = (static_cast<float>(i) - (kCoins - 1) * 0.5f) * 28.0f * (1.0f - t);
        const float eased = t * t * (3.0f - 2.0f * t);
        const engine::Vector2 position{
            from_.x + (kCounterCoin.x - from_.x) * eased + spread,
            from_.y + (kCounterCoin.y - from_.y) * eased + kArcHeight * std::sin(eased * 3.14159265f)};
        engine::RectTransform& rect = engine::RectTransform::Of(*coins_[i]);
        rect.SetAnchoredPosition(position);
        const float scale = 1.0f - 0.4f * eased;
        rect.SetLocalScale({scale, scale});
        coins_[i]->SetActive(t < 1.0f && elapsed_ >= kStaggerSeconds * static_cast<float>(i));
        if (t >= 1.0f && !hasLanded_) {
            hasLanded_ = true;
            if (landed_) {
                landed_();
            }
        }
        allLanded = allLanded && t >= 1.0f;
    }
    if (allLanded) {
        engine::Destroy(&Owner());
    }
}

}  // namespace game
