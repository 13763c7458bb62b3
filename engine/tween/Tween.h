#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Interpolation.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;

// Starts tweens. Each one is linked to an object: it waits while the object
// is inactive and vanishes, silently, when the object is destroyed. Tweens
// run in scaled time with an OutQuad ease unless told otherwise:
//
//   Tween::MoveLocal(coin, target, 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f)
//       .SetLoops(-1, LoopType::Yoyo).OnComplete([] { ... });
class Tween {
public:
    // Any value reached through a getter and a setter: float, Vector2,
    // Vector3 or Color. The start value is read when the tween
    // begins, after its delay.
    template <class T, class Get, class Set>
    static TweenHandle To(GameObject* target, Get getter, Set setter, T to, float duration) {
        return Start(target, nullptr, std::move(getter), std::move(setter), to, duration);
    }
    // The same, linked to a component (an image, a text, a canvas group):
    // it also ends when the component is destroyed.
    template <class T, class Get, class Set>
    static TweenHandle To(Component* target, Get getter, Set setter, T to, float duration) {
        GameObject* object = target != nullptr ? &target->Owner() : nullptr;
        return Start(object, target, std::move(getter), std::move(setter), to, duration);
    }
    // An alpha fade through the component's own accessors.
    static TweenHandle Fade(Component* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                            float to, float duration) {
        return To(target, std::move(getAlpha), std::move(setAlpha), to, duration);
    }

    // Images and texts fade through their colour's alpha, groups through their own.
    static TweenHandle Fade(Graphic* target, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup* target, float alpha, float duration);
    static TweenHandle ColorTo(Graphic* target, const Color& to, float duration);

    // Local moves and scales of a UI element drive its RectTransform (anchored position, scale).
    static TweenHandle MoveLocal(GameObject* target, const Vector3& to, float duration);
    static TweenHandle MoveAnchored(GameObject* target, const Vector2& to, float duration);
    static TweenHandle Scale(GameObject* target, const Vector3& to, float duration);
    static TweenHandle Scale(GameObject* target, float uniform, float duration) {
        return Scale(target, Vector3(uniform, uniform, uniform), duration);
    }
    // Turns by Euler degrees from where it is, full turns included: spins and wheels.
    static TweenHandle RotateLocalBy(GameObject* target, const Vector3& degrees, float duration);
    // Calls `then` after `seconds`, unless the object goes first.
    static TweenHandle DelayedCall(GameObject* target, float seconds, std::function<void()> then);

    // Kills every tween linked to the object (its components' tweens too);
    // with `complete` they first jump to their end and call back. How many.
    static int Kill(const GameObject* target, bool complete = false);
    static int Kill(const Component* target, bool complete = false);
    static bool IsTweening(const GameObject* target);

private:
    template <class T, class Get, class Set>
    static TweenHandle Start(GameObject* object, Component* component, Get getter, Set setter, T to, float duration);
    static TweenHandle Add(std::shared_ptr<Tweener> tweener);
};

template <class T, class Get, class Set>
TweenHandle Tween::Start(GameObject* object, Component* component, Get getter, Set setter, T to, float duration) {
    static_assert(std::is_invocable_r_v<T, Get>, "the getter returns the tweened type");
    static_assert(std::is_invocable_v<Set, T>, "the setter takes the tweened type");
    if (object == nullptr) {
        return {};
    }
    struct Range {
        T from;
        T to;
    };
    auto range = std::make_shared<Range>(Range{to, to});
    auto capture = [range, getter = std::move(getter)](bool relative) {
        range->from = getter();
        if (relative) {
            range->to = interpolation::Offset(range->from, range->to);
        }
    };
    auto apply = [range, setter = std::move(setter)](float progress) {
        setter(interpolation::Blend(range->from, range->to, progress));
    };
    return Add(std::make_shared<Tweener>(object, component, std::move(capture), std::move(apply), duration));
}

}  // namespace engine
