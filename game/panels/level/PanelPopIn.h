#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// Each time its panel appears: the whole panel fades in and its card grows
// from a little smaller with a slight overshoot. Real time, so a panel shown
// while the game's time is slowed still arrives at once.
class PanelPopIn : public engine::Component {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kGrowSeconds = 0.35f;
    static constexpr float kFadeSeconds = 0.25f;

    engine::CanvasGroup* group = nullptr;
    engine::GameObject* card = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace game
