#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// A strip wider than its window, moved a step of `offset` at a time by a left and a right button and gliding to
// each stop. `maxX` is where the strip shows its left end. A button is off when the strip has no further to go its
// way; a strip dragged by hand or placed by its owner is followed, so the next press steps on from where it is.
class ScrollViaButtons : public engine::Component {
public:
    engine::RectTransform* rect = nullptr;
    engine::Button* btnRight = nullptr;
    engine::Button* btnLeft = nullptr;
    // One step, and how many steps the window shows at once.
    float offset = 0.0f;
    float visibleSteps = 1.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    engine::AudioSource* scrollSound = nullptr;
    float targetOffset = 0.0f;
    float currentOffset = 0.0f;
    float scrollSpeed = 8.0f;

    // Steps `index` places to the right (negative: to the left), as far as the strip goes.
    void ScrollRectMove(int index);
    void ScrollRight() { ScrollRectMove(1); }
    void ScrollLeft() { ScrollRectMove(-1); }
    // Takes the strip's place and size as they are now, and sets the buttons by them.
    void SyncToStrip();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void UpdateButtons();
    bool Gliding() const { return glideLeft_ > 0.0f; }
    void SetLeftOffset(float x);
    void Cancel();

    bool rectSetUpOnce_ = false;
    float glideLeft_ = 0.0f;
};

}  // namespace game
