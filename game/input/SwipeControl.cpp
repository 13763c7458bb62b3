/*
 * Follows one finger from touch to lift while its owner is the event system's selected object,
 * then turns the normalized movement into a direction and an event.
 */
#include "game/input/SwipeControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

void SwipeControl::EvaluateSwipe() {
    const engine::Vector2 move = secondPressPos - firstPressPos;
    const float length = move.Length();
    // A tap without movement has no direction; zero keeps it clear of both thresholds and of a
    // division by zero.
    currentSwipe = length > 0.0f ? move / length : engine::Vector2{};
    if (currentSwipe.x < -kHorizontalShare) {
        swipeDirection = 1;
        OnSwipeRight.Raise();
    } else if (currentSwipe.x > kHorizontalShare) {
        swipeDirection = -1;
        OnSwipeLeft.Raise();
    }
}

void SwipeControl::Update() {
    // The direction lasts only for the frame in which the swipe ends.
    swipeDirection = 0;
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (engine::Input::TouchCount() == 0 || events == nullptr || events->CurrentSelected() != &Owner()) {
        return;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            fingerId = touch.fingerId;
            firstPressPos = touch.position;
        } else if (touch.phase == engine::TouchPhase::Ended && touch.fingerId == fingerId) {
            // Only the finger that started the swipe ends it; a second finger lifting says nothing.
            secondPressPos = touch.position;
            fingerId = -1;
            EvaluateSwipe();
        }
    }
}

}  // namespace game
