/*
 * Builds tweens out of a getter and a setter and hands them to the TweenManager, which advances
 * them. Starting one creates the manager if need be, while Kill and IsTweening only look for an
 * existing one. Without a target or a runtime the result is an empty handle, on which further
 * calls do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Placement.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle Tween::Add(std::shared_ptr<Tweener> tweener) {
    TweenManager* manager = TweenManager::Instance();
    if (manager == nullptr) {
        // The tweener is dropped here, so none of its callbacks will run.
        return {};
    }
    return TweenHandle(manager->Add(std::move(tweener)));
}

TweenHandle Tween::MoveLocal(GameObject* target, const Vector3& to, float duration) {
    // Start turns a null target away before either lambda could dereference it.
    return To(
        target, [target] { return placement::LocalPosition(*target); },
        [target](const Vector3& value) { placement::SetLocalPosition(*target, value); }, to, duration);
}

TweenHandle Tween::Scale(GameObject* target, const Vector3& to, float duration) {
    return To(
        target, [target] { return placement::LocalScale(*target); },
        [target](const Vector3& value) { placement::SetLocalScale(*target, value); }, to, duration);
}

TweenHandle Tween::RotateLocalBy(GameObject* target, const Vector3& degrees, float duration) {
    if (target == nullptr) {
        return {};
    }
    // Angles, not a rotation, are blended here, so that 720 degrees is two
    // full turns rather than none.
    Transform* transform = &target->GetTransform();
    // Shared by both lambdas: the getter stores the rotation when the tween begins, after its
    // delay, and the setter turns from there.
    auto start = std::make_shared<Quaternion>();
    return To(
        target,
        [transform, start] {
            *start = transform->LocalRotation();
            // Blending from zero makes the value the angle turned so far: at progress 0.5 of 720
            // degrees it is 360. SetRelative changes nothing here, as it adds the end to zero.
            return Vector3::Zero();
        },
        [transform, start](const Vector3& turned) { transform->SetLocalRotation(*start * Quaternion::Euler(turned)); },
        degrees, duration);
}

TweenHandle Tween::DelayedCall(GameObject* target, float seconds, std::function<void()> then) {
    if (target == nullptr) {
        return {};
    }
    // A tween with nothing to read or set, whose duration is the wait. Killing the target's tweens
    // without `complete` therefore cancels the call too.
    return Add(std::make_shared<Tweener>(target, nullptr, nullptr, nullptr, seconds)).OnComplete(std::move(then));
}

int Tween::Kill(const GameObject* target, bool complete) {
    TweenManager* manager = TweenManager::Existing();
    if (manager == nullptr || target == nullptr) {
        return 0;
    }
    return manager->Kill([target](const Tweener& tweener) { return tweener.IsLinkedTo(target); }, complete);
}

int Tween::Kill(const Component* target, bool complete) {
    TweenManager* manager = TweenManager::Existing();
    if (manager == nullptr || target == nullptr) {
        return 0;
    }
    return manager->Kill([target](const Tweener& tweener) { return tweener.IsLinkedTo(target); }, complete);
}

bool Tween::IsTweening(const GameObject* target) {
    const TweenManager* manager = TweenManager::Existing();
    return manager != nullptr && target != nullptr &&
           manager->Any([target](const Tweener& tweener) { return tweener.IsLinkedTo(target); });
}

}  // namespace engine
