#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

// A node of the scene tree: a name, tag, layer, active flag, a transform,
// ordered children and components. Objects are owned by their parent (roots
// by the runtime) and are only ever freed at the end of a frame, so raw
// pointers stay valid for the rest of the frame in which Destroy is called.
class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy has been asked for; the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (or to the scene's roots), keeping its
    // local placement, as the end of the parent's children.
    void SetParent(GameObject* parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const GameObject* ancestor) const;

    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    GameObject* FindChildWithTag(std::string_view tag) const;
    // Every object below this one (not this one) with the tag, in hierarchy order.
    std::vector<GameObject*> FindDescendantsWithTag(std::string_view tag, bool includeInactive) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    // This object, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Goes up whenever the shape of any scene tree changes: an object made, freed, moved or reordered, a component
    // added or freed. What a search of the tree found holds for as long as this stays the same.
    static std::uint64_t TreeVersion() { return treeVersion_; }

private:
    friend class Runtime;
    friend class Component;

    static void TreeChanged() { ++treeVersion_; }
    static inline std::uint64_t treeVersion_ = 0;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool stopAtFirst) const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // &T::Update names Component's own hook only when no class on the way down declares one.
    constexpr bool emptyUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
    constexpr bool emptyLateUpdate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    };
    Component& base = *component;
    base.hasUpdate_ = !emptyUpdate;
    base.hasLateUpdate_ = !emptyLateUpdate;
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = ComponentCast<T>(component.get()); typed != nullptr && !component->IsDestroying()) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = ComponentCast<T>(component.get()); typed != nullptr && !component->IsDestroying()) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool stopAtFirst) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* typed = ComponentCast<T>(component.get()); typed != nullptr && !component->IsDestroying()) {
            found.push_back(typed);
            if (stopAtFirst) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(found, includeInactive, stopAtFirst);
        if (stopAtFirst && !found.empty()) {
            return;
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

}  // namespace engine
