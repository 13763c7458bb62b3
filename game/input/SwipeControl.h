#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace game {

// Turns a horizontal swipe over its area (the menus' carousels) into an event. The names follow the content
// rather than the finger: a finger moving right raises OnSwipeLeft, one moving left OnSwipeRight; a mostly
// vertical swipe raises nothing.
class SwipeControl : public engine::Component {
public:
    // Share of the swipe's length that must be horizontal, strictly more than this.
    static constexpr float kHorizontalShare = 0.2f;

    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    engine::Vector2 currentSwipe;
    int swipeDirection = 0;
    int fingerId = -1;
    engine::Event<> OnSwipeRight;
    engine::Event<> OnSwipeLeft;

    // Judges the swipe from `firstPressPos` to `secondPressPos`.
    void EvaluateSwipe();

protected:
    void Update() override;
};

}  // namespace game
