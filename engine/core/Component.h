#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The runtime calls the life-cycle hooks:
// Awake when the object is first active, OnEnable/OnDisable as it is switched
// on and off, Start once before the first Update, Update/LateUpdate every
// frame while active and enabled, OnDestroy when it is freed.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    // Delayed and repeating calls by method name, in scaled time. They still
    // fire while the object is inactive and end with the component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    // Runs a method registered with BindMethod now; false when there is none.
    bool CallMethod(std::string_view method);

    // Routines run until they finish, are stopped, or the object is
    // deactivated or destroyed. The routine runs at once up to its first wait.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Makes a method callable by name for Invoke and InvokeRepeating.
    template <class T>
    void BindMethod(std::string name, void (T::*method)()) {
        methods_[std::move(name)] = [this, method] { (static_cast<T*>(this)->*method)(); };
    }

private:
    friend class Runtime;
    friend class GameObject;
    friend class RoutineRunner;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
    // Whether the class has Update and LateUpdate of its own: most components leave one or both as the empty
    // ones here, and the runtime need not call those every frame.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    int runtimeSlot_ = -1;
    int liveRoutines_ = 0;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
