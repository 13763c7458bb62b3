#pragma once

namespace game {

// The live instance of a component that keeps itself in a static `Instance`
// (the session root, the level controller, the level set-up, the ad
// controller…), or null when none is alive. Other code reaches an instance
// only through this, so one that has been destroyed always reads as null.
template <class T>
T* InstanceOf() {
    return T::Instance->Get();
}

}  // namespace game
