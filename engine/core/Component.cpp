/*
 * Passes a component's requests for delayed calls and routines to the current Runtime, whose
 * Invokes and Routines carry them out. With no runtime, scheduling and cancelling do nothing, and
 * queries answer false. CallMethod works without the runtime: it looks the name up in methods_,
 * which BindMethod fills, and runs what it finds.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::Component() : Object("Component") {}

Component::~Component() { GameObject::TreeChanged(); }

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes before the runtime is told, so Enabled already gives the new state during
    // the notification.
    enabled_ = enabled;
    if (Runtime* runtime = Runtime::Current()) {
        runtime->OnEnabledChanged(*this);
    }
}

// The order matters: owner_ is read only when both flags are set, so a newly built component,
// whose enableCalled_ is false, answers false without touching its null owner.
bool Component::IsActiveAndEnabled() const { return enabled_ && enableCalled_ && owner_->ActiveInHierarchy(); }

void Component::Invoke(std::string_view method, float delay) {
    if (Runtime* runtime = Runtime::Current()) {
        // The due time is absolute: at gameTime 10 a delay of 2 gives 12, and a negative delay
        // gives 10. The -1.0 cannot be mistaken for a repeat interval, since InvokeRepeating
        // clamps its rate to zero or more.
        runtime->Invokes().Schedule(*this, method, runtime->Timing().gameTime + std::max(0.0f, delay), -1.0);
    }
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Invokes().Schedule(*this, method, runtime->Timing().gameTime + std::max(0.0f, delay),
                                    std::max(0.0f, rate));
    }
}

void Component::CancelInvoke() {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Invokes().Cancel(*this);
    }
}

void Component::CancelInvoke(std::string_view method) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Invokes().Cancel(*this, method);
    }
}

bool Component::IsInvoking(std::string_view method) const {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->Invokes().IsPending(*this, method);
}

bool Component::CallMethod(std::string_view method) {
    auto found = methods_.find(std::string(method));
    if (found == methods_.end()) {
        Log::Error("no method " + std::string(method) + " to call on " + Owner().Name());
        return false;
    }
    try {
        found->second();
    } catch (const std::exception& error) {
        Log::Error(std::string(method) + " of " + Owner().Name() + " failed: " + error.what());
    }
    // True means the name was found, not that the method succeeded: a std::exception it threw has
    // been logged and ends here.
    return true;
}

RoutineId Component::StartCoroutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || destroying_ || !owner_->ActiveInHierarchy()) {
        // As in any component engine, an inactive object cannot run routines.
        if (owner_ != nullptr) {
            Log::Warning("a routine cannot start on the inactive object " + owner_->Name());
        }
        return 0;
    }
    return runtime->Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Routines().Stop(id);
    }
}

void Component::StopAllCoroutines() {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Routines().StopAll(*this);
    }
}

}  // namespace engine
