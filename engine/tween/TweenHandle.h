#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {

// What Tween's functions hand back: set a tween up in one chained statement,
// keep it to kill it later. A handle outliving its tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tweener> tweener) : tweener_(std::move(tweener)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `count` plays in all; -1 loops until killed.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: runs in real time, unaffected by the time scale (menus over a slowed game).
    TweenHandle& SetUpdate(bool unscaledTime);
    // The end value is read as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Part of a screen's idle decoration (a carousel that turns by itself):
    // drawn at the idle rate while nobody touches the screen, as endless loops are.
    TweenHandle& AsDecoration();
    // Runs once, when the last loop ends (never for endless loops, never when killed).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs at the end of every loop but the last.
    TweenHandle& OnStepComplete(std::function<void()> callback);

    bool IsActive() const;
    void Kill(bool complete = false);

private:
    std::weak_ptr<Tweener> tweener_;
};

}  // namespace engine
