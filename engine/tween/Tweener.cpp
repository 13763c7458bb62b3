/*
 * Plays one tween in stages: wait out the delay, capture the start value, apply progress loop by
 * loop, finish. Advance drives it with elapsed time and Kill ends it early; once killed_ is set,
 * further calls to either do nothing. Begin must run before apply_ is called, since it captures
 * the start and replaces a missing apply_. A lost target ends the tween with no final value and no
 * completion callback.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A throwing callback is reported and the other tweens of the frame go on.
void RunCallback(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("tween callback failed: ") + error.what());
    } catch (...) {
        Log::Error("tween callback failed");
    }
}

}  // namespace

// A component decides the object link through its owner, whatever object was passed.
// movesSomething_ reads the member apply_, so it must stay declared after it; it is settled here
// because Begin later swaps an empty apply_ for a no-op.
Tweener::Tweener(GameObject* object, Component* component, Capture capture, Apply apply, float duration)
    : object_(component != nullptr ? &component->Owner() : object),
      component_(component),
      linked_(object != nullptr || component != nullptr),
      linkedToComponent_(component != nullptr),
      capture_(std::move(capture)),
      apply_(std::move(apply)),
      movesSomething_(static_cast<bool>(apply_)),
      duration_(std::max(0.0f, duration)) {}

void Tweener::SetLoops(int count, LoopType type) {
    // Any negative count loops for ever; zero plays once, like one.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

bool Tweener::IsPlayable() const {
    const GameObject* object = object_.Get();
    return object == nullptr || object->ActiveInHierarchy();
}

bool Tweener::HasLostTarget() const {
    // A tween that was never linked and one whose object is gone both see null below; linked_
    // tells them apart.
    if (!linked_) {
        return false;
    }
    const GameObject* object = object_.Get();
    if (object == nullptr || object->IsDestroying()) {
        return true;
    }
    if (linkedToComponent_) {
        const Component* component = component_.Get();
        return component == nullptr || component->IsDestroying();
    }
    return false;
}

bool Tweener::IsLinkedTo(const GameObject* object) const { return object != nullptr && object_.Get() == object; }

bool Tweener::IsLinkedTo(const Component* component) const {
    return component != nullptr && component_.Get() == component;
}

void Tweener::Advance(float seconds) {
    if (killed_) {
        return;
    }
    if (HasLostTarget()) {
        killed_ = true;
        return;
    }
    if (delay_ > 0.0f) {
        delay_ -= seconds;
        if (delay_ > 0.0f) {
            return;
        }
        // The overshoot goes into the first loop: 0.02 s of delay left and a 0.05 s step give 0.03
        // s.
        seconds = -delay_;
        delay_ = 0.0f;
    }
    if (!begun_) {
        Begin();
    }
    elapsed_ += seconds;
    while (!killed_) {
        if (elapsed_ < duration_) {
            apply_(ProgressAt(loop_, elapsed_ / duration_));
            return;
        }
        apply_(EndOfLoop(loop_));
        ++loop_;
        if (loops_ >= 0 && loop_ >= loops_) {
            Finish();
            return;
        }
        RunCallback(onStepComplete_);
        if (duration_ <= 0.0f) {
            return;  // an endless zero-length tween steps once per frame, not for ever
        }
        // Leftover time carries on: 2.5 s into 1 s loops applies two loop ends, then position 0.5
        // of the third.
        elapsed_ -= duration_;
    }
}

void Tweener::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete && !HasLostTarget()) {
        if (!begun_) {
            Begin();
        }
        // An endless tween completes the loop it is in.
        const int last = loops_ >= 0 ? loops_ - 1 : loop_;
        // A yoyo of two loops has last = 1, so completing it lands on progress 0, its start.
        apply_(EndOfLoop(last));
        Finish();
        return;
    }
    killed_ = true;
}

void Tweener::Begin() {
    begun_ = true;
    if (capture_) {
        capture_(relative_);
    }
    if (!apply_) {
        apply_ = [](float) {};
    }
}

float Tweener::ProgressAt(int loop, float position) const {
    switch (loopType_) {
        case LoopType::Restart:
            return Evaluate(ease_, position);
        case LoopType::Yoyo:
            // Odd loops run the curve backwards: position 0.25 is evaluated at 0.75.
            return loop % 2 == 0 ? Evaluate(ease_, position) : Evaluate(ease_, 1.0f - position);
        case LoopType::Incremental:
            return static_cast<float>(loop) + Evaluate(ease_, position);
    }
    return Evaluate(ease_, position);
}

float Tweener::EndOfLoop(int loop) const {
    switch (loopType_) {
        case LoopType::Restart:
            return 1.0f;
        case LoopType::Yoyo:
            return loop % 2 == 0 ? 1.0f : 0.0f;
        case LoopType::Incremental:
            return static_cast<float>(loop + 1);
    }
    return 1.0f;
}

void Tweener::Finish() {
    // Set first, so a Kill made from the callback returns at once instead of completing twice.
    killed_ = true;
    RunCallback(onComplete_);
}

}  // namespace engine
