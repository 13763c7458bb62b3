/*
 * Keeps ownership, activation and hook order in step as the object tree changes. Objects are owned
 * by roots_ or by their parent's children_, while the runtime's components_ holds plain pointers
 * found through runtimeSlot_. Activation takes two steps: UpdateActivation settles the flags down
 * the tree and disables what went inactive, then Wake calls Awake and OnEnable and queues Start.
 * While constructionDepth_ is above zero nothing wakes. The flags awoken_, enableCalled_ and
 * started_ let these walks repeat without repeating a hook.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Log.h"

// How objects and components come and go: creation, activation and the
// hooks it calls, reparenting, and destruction at the end of the frame.
namespace engine {

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
        // An object made under an inactive parent starts inactive, so OnAttached does not wake its
        // components.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

void Runtime::OnAttached(Component& component) {
    component.runtimeSlot_ = static_cast<int>(components_.size());
    components_.push_back(&component);
    if (constructionDepth_ == 0 && component.Owner().ActiveInHierarchy()) {
        Wake(component.Owner());
    }
}

void Runtime::OnEnabledChanged(Component& component) {
    // A component not yet awake needs nothing here, since Wake reads enabled_ when its turn comes.
    if (constructionDepth_ > 0 || !component.awoken_ || !component.Owner().ActiveInHierarchy()) {
        return;
    }
    if (component.enabled_) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Runtime::Reparent(GameObject& object, GameObject* parent) {
    if (parent == object.parent_ || (parent != nullptr && (parent == &object || parent->IsChildOf(&object)))) {
        return;
    }
    auto& from = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    auto owned = std::find_if(from.begin(), from.end(), [&](const auto& child) { return child.get() == &object; });
    // Ownership moves out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> moved = std::move(*owned);
    from.erase(owned);
    object.parent_ = parent;
    (parent != nullptr ? parent->children_ : roots_).push_back(std::move(moved));
    GameObject::TreeChanged();
    object.GetTransform().Changed();
    RefreshActivation(object);
}

void Runtime::RefreshActivation(GameObject& object) {
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    UpdateActivation(object, parentActive);
    if (constructionDepth_ == 0 && object.activeInHierarchy_) {
        Wake(object);
    }
}

void Runtime::UpdateActivation(GameObject& object, bool parentActive) {
    // With the parent inactive, a child whose activeSelf_ is true still comes out inactive.
    // Objects that turn active only get their flag here, so Awake later sees the settled state of
    // the whole tree.
    const bool active = parentActive && object.activeSelf_;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        if (!active) {
            for (auto& component : object.components_) {
                DisableComponent(*component);
                // Routines belong to the object being active; delayed calls do not.
                routines_.StopAll(*component);
            }
        }
    }
    for (auto& child : object.children_) {
        UpdateActivation(*child, active);
    }
}

void Runtime::Wake(GameObject& object) {
    if (!object.activeInHierarchy_) {
        return;
    }
    // Components and children are walked by index: Awake may add more.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroying_) {
            continue;
        }
        if (!component.awoken_) {
            // Set before the call, because an Awake that adds a component to this object leads
            // back into Wake through OnAttached.
            component.awoken_ = true;
            SafeCall(component, &Component::Awake, "Awake");
        }
        // Checked after Awake, which may have disabled the component or deactivated the object.
        if (component.enabled_ && object.activeInHierarchy_) {
            EnableComponent(component);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Wake(*object.children_[i]);
    }
}

void Runtime::EnableComponent(Component& component) {
    // Pairs the hooks: OnEnable runs once until DisableComponent clears the flag, and OnDisable
    // runs only after an OnEnable.
    if (component.enableCalled_) {
        return;
    }
    component.enableCalled_ = true;
    SafeCall(component, &Component::OnEnable, "OnEnable");
    if (!component.started_) {
        pendingStart_.emplace_back(&component);
    }
}

void Runtime::DisableComponent(Component& component) {
    if (!component.enableCalled_) {
        return;
    }
    component.enableCalled_ = false;
    SafeCall(component, &Component::OnDisable, "OnDisable");
}

void Runtime::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
            if (entry.due > timing_.gameTime + 1e-6) {
                return false;
            }
            due.push_back(entry);
            return true;
        });
        for (const DelayedDestroy& entry : due) {
            // An entry has just one of its two references set; Destroy ignores the null from the
            // other.
            Destroy(entry.object.Get());
            Destroy(entry.component.Get());
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Each round works on swapped-out lists, so hooks can queue more without disturbing the
        // loops. Single components go before whole objects.
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const Ref<Component>& entry : components) {
            if (Component* component = entry.Get()) {
                GameObject& owner = component->Owner();
                TearDown(*component);
                std::erase_if(owner.components_, [&](const auto& held) { return held.get() == component; });
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<GameObject>& entry : objects) {
            GameObject* object = entry.Get();
            // An object queued along with its parent may already have gone with it.
            if (object == nullptr) {
                continue;
            }
            TearDown(*object);
            auto& siblings = object->parent_ != nullptr ? object->parent_->children_ : roots_;
            std::erase_if(siblings, [&](const auto& held) { return held.get() == object; });
        }
    }
}

void Runtime::TearDown(GameObject& object) {
    object.destroying_ = true;
    // Deactivating the whole tree first means its OnDisable calls come before the first OnDestroy.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        UpdateActivation(object, object.parent_ == nullptr || object.parent_->activeInHierarchy_);
    }
    for (auto& component : object.components_) {
        TearDown(*component);
    }
    for (auto& child : object.children_) {
        TearDown(*child);
    }
}

void Runtime::TearDown(Component& component) {
    component.destroying_ = true;
    DisableComponent(component);
    // A component that never woke gets no OnDestroy, and clearing the flag keeps the hook from
    // running twice.
    if (component.awoken_) {
        component.awoken_ = false;
        SafeCall(component, &Component::OnDestroy, "OnDestroy");
    }
    Unlink(component);
}

void Runtime::Unlink(Component& component) {
    scheduler_.Cancel(component);
    routines_.StopAll(component);
    if (component.runtimeSlot_ >= 0) {
        // The slot is emptied and not erased, since erasing would shift every later component away
        // from its runtimeSlot_. Compact closes the gaps at the end of the frame.
        components_[component.runtimeSlot_] = nullptr;
        component.runtimeSlot_ = -1;
        hasEmptySlots_ = true;
    }
}

}  // namespace engine
