#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

namespace detail {
// Logs why a tag search was refused.
void ReportBadTagSearch(const engine::GameObject* parent, std::string_view tag);
}  // namespace detail

// The T on the first direct child tagged `tag`, or null.
template <class T>
T* FindComponentInChildWithTag(const engine::GameObject& parent, std::string_view tag) {
    engine::GameObject* child = parent.FindChildWithTag(tag);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// Every T below `parent` on an object tagged `tag`. A missing parent or an empty tag is a mistake in the caller's
// set-up: it is logged and the search finds nothing, instead of stopping the game.
template <class T>
std::vector<T*> FindComponentsInChildrenWithTag(const engine::GameObject* parent, std::string_view tag,
                                                bool forceActive = false) {
    std::vector<T*> found;
    if (parent == nullptr || tag.empty()) {
        detail::ReportBadTagSearch(parent, tag);
        return found;
    }
    for (engine::GameObject* object : parent->FindDescendantsWithTag(tag, forceActive)) {
        for (T* component : object->GetComponents<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace game
