/*
 * Carries out the operations of a scene tree node: order among siblings, searches by name or tag,
 * and the attaching of components. Creation, reparenting and activation are handed to the current
 * Runtime, whose absence throws std::logic_error. Changes made here to the tree's shape call
 * TreeChanged, so results kept against an older TreeVersion can be told to be stale.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

Runtime& RequireRuntime() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("scene objects need a running runtime");
    }
    return *runtime;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)), transform_(*this) { TreeChanged(); }

GameObject::~GameObject() { TreeChanged(); }

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return RequireRuntime().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    // Setting the value it already has skips the refresh, and once destruction has been asked for
    // the flag is frozen.
    if (activeSelf_ == active || destroying_) {
        return;
    }
    activeSelf_ = active;
    RequireRuntime().RefreshActivation(*this);
}

void GameObject::SetParent(GameObject* parent) { RequireRuntime().Reparent(*this, parent); }

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : RequireRuntime().Roots();
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // An object not found in the list reads as 0, the same as the first sibling.
    return self == siblings.end() ? 0 : static_cast<int>(self - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;  // the order of scene roots carries no meaning
    }
    auto& siblings = parent_->children_;
    auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Ownership is taken out of the slot first, because erasing a filled slot would free the
    // object.
    std::unique_ptr<GameObject> moved = std::move(*self);
    siblings.erase(self);
    const auto last = static_cast<int>(siblings.size());
    // The index counts positions with the object already taken out: moving A to 1 in A, B, C
    // leaves B, C and gives B, A, C, while -1 or 7 becomes 2, the end.
    const int target = index < 0 || index > last ? last : index;
    siblings.insert(siblings.begin() + target, std::move(moved));
    TreeChanged();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->Name() == head) {
            // The first child with the name decides: if the rest of the path fails below it, a
            // later sibling of the same name is not tried.
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

GameObject* GameObject::FindChildWithTag(std::string_view tag) const {
    for (const auto& child : children_) {
        if (child->CompareTag(tag)) {
            return child.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindDescendantsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> found;
    for (const auto& child : children_) {
        // An inactive child hides its whole subtree, not just itself.
        if (!includeInactive && !child->ActiveInHierarchy()) {
            continue;
        }
        if (child->CompareTag(tag)) {
            found.push_back(child.get());
        }
        const auto below = child->FindDescendantsWithTag(tag, includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are set before the runtime is told, so OnAttached gets a
    // component already in place.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    TreeChanged();
    RequireRuntime().OnAttached(*raw);
    return raw;
}

}  // namespace engine
