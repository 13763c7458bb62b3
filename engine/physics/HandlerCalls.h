#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Calls `call` with each active, enabled component of `object` that
// implements `Handler`. They are gathered first: a handler may add or
// remove components, and one removed by an earlier handler is skipped.
template <class Handler, class Call>
void CallHandlers(const GameObject& object, const Call& call) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& handler : handlers) {
        if (Component* component = handler.Get(); component != nullptr && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

}  // namespace engine
