/*
 * Advances the game world frame by frame and swaps its scenes. Tick moves the clocks first, so
 * that the stages after it share one time and frame number. Destroy, scene loads and restarts
 * asked for during a frame are only recorded, and are carried out after the last routine pass,
 * when no update loop is walking the components. SafeCall keeps an exception in one component's
 * hook from ending the frame. The free functions at the end act on the current runtime and do
 * nothing when there is none.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

Runtime* current = nullptr;
// Start may create objects whose Start runs in the same pass; a chain longer
// than this is a builder that keeps spawning, and waits for the next frame.
constexpr int kMaxStartRounds = 64;

}  // namespace

// Runtimes nest like a stack through previous_. They must end in reverse order of creation,
// because the destructor puts previous_ back without checking that it is still alive.
Runtime::Runtime() : previous_(current) { current = this; }

Runtime::~Runtime() {
    // The world ends like a scene unload: every component hears OnDisable and
    // OnDestroy before anything is freed.
    for (auto& root : roots_) {
        TearDown(*root);
    }
    roots_.clear();
    // Put back last, so that hooks and destructors run above still find this runtime through
    // Current().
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
    // The cap applies before the time scale and only to game time. If maximumDeltaTime were 0.1
    // and timeScale 2, a step of 0.5 would add 0.2 to gameTime but the full 0.5 to realtime.
    const double scaled = std::min(step, static_cast<double>(timing_.maximumDeltaTime)) * timing_.timeScale;
    timing_.deltaTime = static_cast<float>(scaled);
    timing_.gameTime += scaled;
    ++timing_.frameCount;

    mainThread_->RunPending();
    RunStartPass();
    RunUpdatePass(&Component::Update, &Component::hasUpdate_);
    scheduler_.RunDue(timing_.gameTime);
    routines_.RunFramePass(timing_);
    RunPhysicsStage();
    RunUpdatePass(&Component::LateUpdate, &Component::hasLateUpdate_);
    if (render_) {
        render_();
    }
    routines_.RunEndOfFramePass(timing_);
    ProcessDestroys();
    // A restart wins over a scene load asked for in the same frame.
    if (restartScene_) {
        RestartNow();
    } else if (scenes_.HasPendingLoad()) {
        LoadPendingScene();
    }
    Compact();
}

void Runtime::RestartNow() {
    const int first = *restartScene_;
    restartScene_.reset();
    for (const auto& root : roots_) {
        // Destroy only queues the root, so roots_ does not change under this loop; ProcessDestroys
        // removes the objects afterwards.
        Destroy(root.get());
    }
    ProcessDestroys();
    delayedDestroys_.clear();
    // Every component has heard OnDestroy and let go of its instance slot and its handlers before the fields
    // are set back, so nothing of the old run writes into the new one.
    ProcessStatics::ResetRun();
    Log::Info("The game starts over as freshly installed");
    scenes_.LoadScene(first);
    LoadPendingScene();
}

GameObject* Runtime::FindObject(std::string_view name) const {
    // The search goes depth first, so a match deep under the first root beats a match that is
    // itself the second root. An inactive object hides its whole subtree, even children whose own
    // flag is on.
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
    // A delayed destroy leaves destroying_ unset, so the object keeps running until it is due and
    // an immediate Destroy can still come first. The delay counts in game time: asked for at 3.0
    // with a delay of 2, it is due at 5.0, and a time scale of zero holds it back.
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
    // LoadPendingScene looks at persistent_ on roots only, so the mark has to go on the top of the
    // tree.
    GameObject* root = object;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    root->persistent_ = true;
}

void Runtime::EndConstruction(GameObject& root) {
    constructionDepth_ = std::max(0, constructionDepth_ - 1);
    // Builds can nest: going from depth 2 to 1 wakes nothing, and only the step to 0 wakes the
    // tree.
    if (constructionDepth_ == 0) {
        RefreshActivation(root);
    }
}

void Runtime::RunStartPass() {
    for (int round = 0; round < kMaxStartRounds && !pendingStart_.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        // Start may enable further components, which adds to pendingStart_. Swapping the list out
        // keeps this loop's batch fixed and leaves the additions for the next round.
        batch.swap(pendingStart_);
        for (const Ref<Component>& entry : batch) {
            Component* component = entry.Get();
            // A component switched off before its Start is dropped here, and EnableComponent
            // queues it again later. One switched off and on again can be queued twice; started_
            // stops the second call.
            if (component == nullptr || component->started_ || component->destroying_ ||
                !component->IsActiveAndEnabled()) {
                continue;
            }
            // Set before the call, so a Start that throws is not tried again and the component
            // still gets its updates.
            component->started_ = true;
            SafeCall(*component, &Component::Start, "Start");
        }
    }
}

void Runtime::RunUpdatePass(void (Component::*hook)(), bool Component::*implemented) {
    // Components added during the pass wait for their Start next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component == nullptr || !(component->*implemented) || !component->started_ || component->destroying_ ||
            component->Owner().destroying_ || !component->IsActiveAndEnabled()) {
            continue;
        }
        SafeCall(*component, hook, hook == &Component::Update ? "Update" : "LateUpdate");
    }
}

void Runtime::SetPhysicsStage(const void* owner, std::function<void()> step) {
    physicsOwner_ = owner;
    physicsStep_ = std::move(step);
}

void Runtime::ClearPhysicsStage(const void* owner) {
    if (owner == physicsOwner_) {
        physicsOwner_ = nullptr;
        physicsStep_ = nullptr;
    }
}

void Runtime::RunPhysicsStage() {
    if (!physicsStep_) {
        return;
    }
    // Like a failing component, a failing step is reported and the frame goes on.
    try {
        physicsStep_();
    } catch (const std::exception& error) {
        Log::Error(std::string("Physics step failed: ") + error.what());
    } catch (...) {
        Log::Error("Physics step failed");
    }
}

void Runtime::LoadPendingScene() {
    const int index = *scenes_.pending_;
    // Cleared before the teardown and the build, so that a load requested by either is not wiped
    // and waits for a later frame.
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
    // Reached after a failed build too, so whatever the builder made before a std::exception still
    // wakes.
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
        // Unlink finds a component by its slot, so slots must follow the move: in A, null, B the
        // component B goes from slot 2 to 1.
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
