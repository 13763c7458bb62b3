#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {
namespace {

Runtime* current = nullptr;
// Start may create objects whose Start runs in the same pass; a chain longer
// than this is a builder that keeps spawning, and waits for the next frame.
constexpr int kMaxStartRounds = 64;

template <class Visit>
void ForEachInTree(GameObject& root, const Visit& visit) {
    visit(root);
    for (int i = 0; i < root.ChildCount(); ++i) {
        ForEachInTree(*root.GetChild(i), visit);
    }
}

}  // namespace

Runtime::Runtime() : previous_(current) { current = this; }

Runtime::~Runtime() {
    // The world ends like a scene unload: every component hears OnDisable and
    // OnDestroy before anything is freed.
    for (auto& root : roots_) {
        TearDown(*root);
    }
    roots_.clear();
    current = previous_;
}

Runtime* Runtime::Current() { return current; }

void Runtime::Boot(int firstScene) {
    scenes_.LoadScene(firstScene);
    LoadPendingScene();
}

void Runtime::Tick(double unscaledDelta) {
    const double step = firstFrameDone_ ? std::max(0.0, unscaledDelta) : 0.0;
    firstFrameDone_ = true;
    timing_.unscaledDeltaTime = static_cast<float>(step);
    timing_.realtime += step;
    const double scaled = std::min(step, static_cast<double>(timing_.maximumDeltaTime)) * timing_.timeScale;
    timing_.deltaTime = static_cast<float>(scaled);
    timing_.gameTime += scaled;
    ++timing_.frameCount;

    mainThread_.RunPending();
    RunStartPass();
    RunUpdatePass(&Component::Update);
    scheduler_.RunDue(timing_.gameTime);
    routines_.RunFramePass(timing_);
    RunUpdatePass(&Component::LateUpdate);
    if (render_) {
        render_();
    }
    routines_.RunEndOfFramePass(timing_);
    ProcessDestroys();
    if (scenes_.HasPendingLoad()) {
        LoadPendingScene();
    }
    Compact();
}

GameObject* Runtime::FindObject(std::string_view name) const {
    std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
        if (!object.ActiveInHierarchy()) {
            return nullptr;
        }
        if (object.Name() == name) {
            return &object;
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (GameObject* found = search(*object.GetChild(i))) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& root : roots_) {
        if (GameObject* found = search(*root)) {
            return found;
        }
    }
    return nullptr;
}

void Runtime::Destroy(GameObject* object, float delay) {
    if (object == nullptr || object->destroying_) {
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back({timing_.gameTime + delay, Ref<GameObject>(object), {}});
        return;
    }
    object->destroying_ = true;
    destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component, float delay) {
    if (component == nullptr || component->destroying_) {
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back({timing_.gameTime + delay, {}, Ref<Component>(component)});
        return;
    }
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    GameObject* root = object;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    root->persistent_ = true;
}

void Runtime::EndConstruction(GameObject& root) {
    constructionDepth_ = std::max(0, constructionDepth_ - 1);
    if (constructionDepth_ == 0) {
        RefreshActivation(root);
    }
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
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
    std::unique_ptr<GameObject> moved = std::move(*owned);
    from.erase(owned);
    object.parent_ = parent;
    (parent != nullptr ? parent->children_ : roots_).push_back(std::move(moved));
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
            component.awoken_ = true;
            SafeCall(component, &Component::Awake, "Awake");
        }
        if (component.enabled_ && object.activeInHierarchy_) {
            EnableComponent(component);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Wake(*object.children_[i]);
    }
}

void Runtime::EnableComponent(Component& component) {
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

void Runtime::RunStartPass() {
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (const Ref<Component>& entry : batch) {
            Component* component = entry.Get();
            if (component == nullptr || component->started_ || component->destroying_ ||
                !component->IsActiveAndEnabled()) {
                continue;
            }
            component->started_ = true;
            SafeCall(*component, &Component::Start, "Start");
        }
    }
}

void Runtime::RunUpdatePass(void (Component::*hook)()) {
    // Components added during the pass wait for their Start next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component == nullptr || !component->started_ || component->destroying_ ||
            component->Owner().destroying_ || !component->IsActiveAndEnabled()) {
            continue;
        }
        SafeCall(*component, hook, hook == &Component::Update ? "Update" : "LateUpdate");
    }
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
            Destroy(entry.object.Get());
            Destroy(entry.component.Get());
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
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
        components_[component.runtimeSlot_] = nullptr;
        component.runtimeSlot_ = -1;
        hasEmptySlots_ = true;
    }
}

void Runtime::LoadPendingScene() {
    const int index = *scenes_.pending_;
    scenes_.pending_.reset();
    auto scene = scenes_.scenes_.find(index);
    if (scene == scenes_.scenes_.end()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the build; staying in the current scene");
        return;
    }
    for (const auto& root : roots_) {
        if (!root->persistent_) {
            Destroy(root.get());
        }
    }
    ProcessDestroys();
    scenes_.active_ = index;
    // Like a template, a scene wakes only once it is fully built, so its
    // components can rely on the references the builder wires up.
    const std::size_t firstNewRoot = roots_.size();
    BeginConstruction();
    try {
        scene->second.build();
    } catch (const std::exception& error) {
        Log::Error("building scene " + scene->second.name + " failed: " + error.what());
    }
    constructionDepth_ = std::max(0, constructionDepth_ - 1);
    for (std::size_t i = firstNewRoot; i < roots_.size(); ++i) {
        RefreshActivation(*roots_[i]);
    }
    char line[160];
    std::snprintf(line, sizeof line, "Scene %d (%s) loaded at %.2fs", index, scene->second.name.c_str(),
                  timing_.realtime);
    Log::Info(line);
}

void Runtime::Compact() {
    if (!hasEmptySlots_) {
        return;
    }
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->runtimeSlot_ = static_cast<int>(i);
    }
    hasEmptySlots_ = false;
}

void Runtime::SafeCall(Component& component, void (Component::*hook)(), const char* hookName) {
    // A failing component is reported and the frame goes on, as a player
    // would rather lose one effect than the whole game.
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error(std::string(hookName) + " of " + component.Owner().Name() + " failed: " + error.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of " + component.Owner().Name() + " failed");
    }
}

void Destroy(GameObject* object, float delay) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Destroy(object, delay);
    }
}

void Destroy(Component* component, float delay) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Destroy(component, delay);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->DontDestroyOnLoad(object);
    }
}

GameObject* Instantiate(const Template& entry, GameObject* parent) { return entry.Instantiate(parent); }

void LoadScene(int buildIndex) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Scenes().LoadScene(buildIndex);
    }
}

}  // namespace engine
