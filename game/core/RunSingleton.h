#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace game {

// The services and engines that live for the whole run keep one instance: the first to wake takes the slot and is
// kept across scene loads; a later copy (a scene that builds one again) destroys its own object and reports false.
template <typename T>
bool TakeRunSingleton(T& component, engine::ProcessStatic<engine::Ref<T>>& slot) {
    if (T* live = slot->Get(); live != nullptr && live != &component) {
        engine::Destroy(&component.Owner());
        return false;
    }
    slot = engine::Ref<T>(&component);
    engine::DontDestroyOnLoad(&component.Owner());
    return true;
}

// Frees the slot when the instance holding it goes, so the next one asked for is made afresh.
template <typename T>
void ReleaseRunSingleton(T& component, engine::ProcessStatic<engine::Ref<T>>& slot) {
    if (slot->Get() == &component) {
        slot = engine::Ref<T>();
    }
}

}  // namespace game
