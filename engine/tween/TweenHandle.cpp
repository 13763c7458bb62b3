/*
 * Passes settings on to a tween through a weak pointer, so a handle does not keep its tween alive.
 * Each call locks the pointer first, which holds the tweener for the length of the call, and skips
 * the work when it is gone. The setters return the handle itself even then, so a chain carries on.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tweener = tweener_.lock()) {
        tweener->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tweener = tweener_.lock()) {
        tweener->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto tweener = tweener_.lock()) {
        tweener->SetLoops(count, type);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto tweener = tweener_.lock()) {
        tweener->SetUnscaledTime(unscaledTime);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto tweener = tweener_.lock()) {
        tweener->SetRelative(relative);
    }
    return *this;
}

TweenHandle& TweenHandle::AsDecoration() {
    if (auto tweener = tweener_.lock()) {
        tweener->SetDecoration(true);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // With the tween gone the callback is not kept and will not run.
    if (auto tweener = tweener_.lock()) {
        tweener->OnComplete(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto tweener = tweener_.lock()) {
        tweener->OnStepComplete(std::move(callback));
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    auto tweener = tweener_.lock();
    // A tween that lost its target counts as ended at once, even while the manager still holds it.
    return tweener != nullptr && tweener->IsAlive() && !tweener->HasLostTarget();
}

void TweenHandle::Kill(bool complete) {
    if (auto tweener = tweener_.lock()) {
        tweener->Kill(complete);
    }
}

}  // namespace engine
