#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// The running game world: the objects of the loaded scene and the persistent
// ones, the frame clock, delayed calls, routines, scene loading and the
// main-thread queue. One runtime is current at a time; the game loop and the
// test harness each create their own.
//
// A frame runs, in this order:
//   1. queued main-thread work;
//   2. Start of newly active components;
//   3. Update, then the delayed calls that are due, then routines: the game's
//      own work for the frame, whose forces and moves the physics step takes in;
//   4. the physics stage: the world steps by the frame's scaled time in fixed
//      steps, moves objects after their bodies and reports new contacts;
//   5. LateUpdate, which sees this frame's physics whatever the creation order;
//   6. the render hook;
//   7. end-of-frame routines;
//   8. destruction, then any scene load asked for.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    TimeState& Timing() { return timing_; }
    SceneManager& Scenes() { return scenes_; }
    TemplateLibrary& Templates() { return templates_; }
    MainThreadQueue& MainThread() { return *mainThread_; }
    // For work finishing on other threads: the queue may be gone (the
    // runtime ended) by the time the work is done, and the handle says so.
    std::weak_ptr<MainThreadQueue> MainThreadHandle() const { return mainThread_; }
    Scheduler& Invokes() { return scheduler_; }
    RoutineRunner& Routines() { return routines_; }
    void SetRenderHook(std::function<void()> render) { render_ = std::move(render); }
    // The physics stage's step (the physics world registers it when it is made). `owner` tells one registration
    // from the next: a world on its way out clears only its own step, never that of a world made after it.
    void SetPhysicsStage(const void* owner, std::function<void()> step);
    void ClearPhysicsStage(const void* owner);

    // Loads the first scene at once, before the first frame.
    void Boot(int firstScene = 0);
    // Starts the game over at the end of this frame, as a fresh install would start: every object goes, the
    // persistent ones too, the run's process-wide fields go back to their initial values (the program's wiring
    // stays) and `firstScene` loads as at boot.
    void Restart(int firstScene) { restartScene_ = firstScene; }
    // Runs one frame `unscaledDelta` seconds after the previous one. The
    // first frame always runs at time zero.
    void Tick(double unscaledDelta);

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // The first active object with this name, searched through every scene object.
    GameObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const;

    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);
    // Keeps the object's whole tree alive through scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Template building: components added in between wake only at the end.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction(GameObject& root);

private:
    friend class GameObject;
    friend class Component;

    GameObject* CreateObject(std::string name, GameObject* parent);
    void OnAttached(Component& component);
    void OnEnabledChanged(Component& component);
    void Reparent(GameObject& object, GameObject* parent);
    void RefreshActivation(GameObject& object);
    void UpdateActivation(GameObject& object, bool parentActive);
    void Wake(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

    void RunStartPass();
    // Calls `hook` on every started, active component whose class has one of its own (`implemented`).
    void RunUpdatePass(void (Component::*hook)(), bool Component::*implemented);
    void RunPhysicsStage();
    void ProcessDestroys();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void Unlink(Component& component);
    void LoadPendingScene();
    void RestartNow();
    void Compact();
    static void SafeCall(Component& component, void (Component::*hook)(), const char* hookName);

    TimeState timing_;
    SceneManager scenes_;
    TemplateLibrary templates_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::function<void()> render_;
    const void* physicsOwner_ = nullptr;
    std::function<void()> physicsStep_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct DelayedDestroy {
        double due;
        Ref<GameObject> object;
        Ref<Component> component;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::optional<int> restartScene_;
    int constructionDepth_ = 0;
    bool firstFrameDone_ = false;
    bool hasEmptySlots_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T* Runtime::FindObjectOfType() const {
    for (Component* component : components_) {
        if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && component->IsActiveAndEnabled()) {
            return typed;
        }
    }
    return nullptr;
}

// The engine's object functions, acting on the current runtime.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);
GameObject* Instantiate(const Template& entry, GameObject* parent = nullptr);
void LoadScene(int buildIndex);

}  // namespace engine
