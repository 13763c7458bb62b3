#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween plays its loops after the first: from the start again, back and
// forth, or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// One running tween. It knows nothing of the value it drives: `capture` reads
// the start value when the tween begins (after its delay), `apply` writes the
// value at a progress where 0 is the start and 1 the end (beyond 1 on
// overshooting curves and incremental loops).
class Tweener {
public:
    using Capture = std::function<void(bool relative)>;
    using Apply = std::function<void(float progress)>;

    // A tween linked to `object` pauses while it is inactive and dies with it;
    // one linked to `component` also dies with the component. A tween with no
    // object is linked to nothing and runs until it ends or is killed.
    Tweener(GameObject* object, Component* component, Capture capture, Apply apply, float duration);

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float seconds) { delay_ = seconds; }
    void SetLoops(int count, LoopType type);
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void SetRelative(bool relative) { relative_ = relative; }
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void OnStepComplete(std::function<void()> callback) { onStepComplete_ = std::move(callback); }

    bool UsesUnscaledTime() const { return unscaled_; }
    bool IsAlive() const { return !killed_; }
    // A tween on its way to an end moves something the player's eye follows,
    // so every frame of it is drawn. An endless loop, a tween marked as
    // decoration and a delayed call (which moves nothing) may be drawn at
    // the idle rate while nobody touches the screen.
    bool AsksForEveryFrame() const { return loops_ >= 0 && movesSomething_ && !decoration_; }
    void SetDecoration(bool decoration) { decoration_ = decoration; }
    // False while the linked object is inactive.
    bool IsPlayable() const;
    // True once the object or component it was linked to has gone.
    bool HasLostTarget() const;
    bool IsLinkedTo(const GameObject* object) const;
    bool IsLinkedTo(const Component* component) const;

    // Moves the tween on by `seconds`; runs its callbacks.
    void Advance(float seconds);
    // Stops at once; with `complete`, first jumps to the end value and runs
    // the completion callback.
    void Kill(bool complete);

private:
    void Begin();
    float ProgressAt(int loop, float position) const;
    float EndOfLoop(int loop) const;
    void Finish();

    Ref<GameObject> object_;
    Ref<Component> component_;
    bool linked_;
    bool linkedToComponent_;
    Capture capture_;
    Apply apply_;
    // A delayed call drives no value; it only waits.
    bool movesSomething_;
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool relative_ = false;
    bool begun_ = false;
    bool killed_ = false;
    bool decoration_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
};

}  // namespace engine
