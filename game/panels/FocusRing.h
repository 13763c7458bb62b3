#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The frame that shows which button a game controller is on: a gold outline over a dark edge a little outside
// the button, breathing gently so the eye finds it, and closing in for a moment when the button is pressed. It
// draws on a canvas of its own above every panel.
class FocusRing : public engine::Component {
public:
    // Around `pixels` (window pixels, origin lower-left), as opaque as the button it frames (`opacity`), so it
    // fades in and out with a panel.
    void Show(const engine::Rect& pixels, float opacity);
    void Hide();
    // A short squeeze, as a finger's press darkens a button.
    void Pulse();

    // Canvas units: the gap between the button and the gold line, its width and the dark edge's on each side.
    static constexpr float kGap = 3.0f;
    static constexpr float kLine = 5.0f;
    static constexpr float kEdge = 2.0f;
    static constexpr int kSortOrder = 31000;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Layout();

    engine::GameObject* frame_ = nullptr;
    // The four sides, each a dark bar with the gold one inside it.
    std::array<engine::RectTransform*, 4> edges_{};
    std::array<engine::RectTransform*, 4> lines_{};
    std::array<engine::Image*, 8> images_{};
    engine::Rect target_;
    float opacity_ = 1.0f;
    float pulse_ = 0.0f;
};

}  // namespace game
