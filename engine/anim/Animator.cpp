/*
 * Each LateUpdate advances the clock, lets at most one transition fire, then writes the current
 * clip's pose onto the bound objects. Parameters live in values_, one int each, in the same order
 * as in the controller, so setters and conditions both reach them by index. state_ is -1 while
 * nothing plays, and entering a state goes through Enter, which restarts the clock. Objects are
 * found by path once and cached with the rest pose that every sample is given.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Placement.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Integer:
            return "integer";
    }
    return "parameter";
}

// One trigger among the conditions is enough, even beside flag tests.
bool IsTriggerDriven(const AnimatorTransition& transition) {
    return std::any_of(transition.conditions.begin(), transition.conditions.end(),
                       [](const AnimatorCondition& c) { return c.kind == AnimatorCondition::Kind::Triggered; });
}

}  // namespace

void Animator::SetController(AnimatorController controller) {
    controller_ = std::make_unique<AnimatorController>(std::move(controller));
    // The old values and state are indices into the old controller, so both must go before
    // anything reads them. bindings_ is kept, so a path bound earlier still uses the rest pose
    // read then, not one taken in mid-animation.
    ResetParameters();
    state_ = -1;
    if (started_) {
        BindAll();
        // A controller with no states gives -1 here, which Enter stores and Sample takes as
        // nothing to play.
        Enter(controller_->StateIndex(controller_->DefaultState()));
        Sample();
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int slot = Slot(name, AnimatorParameterType::Bool); slot >= 0) {
        values_[static_cast<std::size_t>(slot)] = value ? 1 : 0;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int slot = Slot(name, AnimatorParameterType::Bool);
    return slot >= 0 && values_[static_cast<std::size_t>(slot)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int slot = Slot(name, AnimatorParameterType::Trigger); slot >= 0) {
        // A flag rather than a count: setting it twice before a transition uses it up still fires
        // only once.
        values_[static_cast<std::size_t>(slot)] = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int slot = Slot(name, AnimatorParameterType::Trigger); slot >= 0) {
        values_[static_cast<std::size_t>(slot)] = 0;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int slot = Slot(name, AnimatorParameterType::Integer); slot >= 0) {
        values_[static_cast<std::size_t>(slot)] = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int slot = Slot(name, AnimatorParameterType::Integer);
    return slot >= 0 ? values_[static_cast<std::size_t>(slot)] : 0;
}

const std::string& Animator::CurrentState() const {
    // The result is a reference, so the case with no state needs a string that outlives the call.
    static const std::string none;
    return controller_ != nullptr && state_ >= 0 ? controller_->States()[static_cast<std::size_t>(state_)].name : none;
}

void Animator::Start() {
    started_ = true;
    if (controller_ == nullptr) {
        return;
    }
    // Rest poses are read here, once the builder that made the object has
    // laid it out, and before any clip has moved it.
    BindAll();
    if (state_ < 0) {
        Enter(controller_->StateIndex(controller_->DefaultState()));
    }
    Sample();
}

void Animator::OnEnable() {
    // An enable before Start does nothing, since Start enters the state itself after binding. If
    // the state was kept on disable, it is still 0 or more here and the clip carries on from the
    // same time_.
    if (!started_ || controller_ == nullptr || state_ >= 0) {
        return;
    }
    Enter(controller_->StateIndex(controller_->DefaultState()));
    Sample();
}

void Animator::OnDisable() {
    if (keepStateOnDisable_ || controller_ == nullptr) {
        return;
    }
    // Nothing is sampled here, so the objects keep the last pose written. The -1 below is what
    // makes OnEnable enter the default state again.
    ResetParameters();
    state_ = -1;
}

void Animator::LateUpdate() {
    if (controller_ == nullptr || state_ < 0) {
        return;
    }
    // The clock moves before the transitions are tried: a 0.5 s clip at 0.49 with a 0.02 s frame
    // reaches 0.51 and can be left in this same frame. Enter then sets the time to 0, dropping the
    // 0.01 left over, and Sample shows the new state without a frame's delay.
    time_ += unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    TryTransitions();
    Sample();
}

void Animator::ResetParameters() {
    // Needs a controller. The values are pushed in the controller's own order, which is what makes
    // a parameter's index its slot.
    values_.clear();
    for (const AnimatorParameter& parameter : controller_->Parameters()) {
        values_.push_back(parameter.defaultValue);
    }
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.0f;
    // Without this, a clip restarted after it had finished would never write its end pose again.
    endSampled_ = false;
}

void Animator::TryTransitions() {
    const std::string& current = CurrentState();
    // Any-state transitions first, then the current state's, each in the order they were added.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : controller_->Transitions()) {
            // An empty `from` marks an any-state transition. The first pass takes only those and
            // the second only the current state's, so an any-state move wins over one that was
            // added before it.
            if (transition.from.empty() != fromAny || (!fromAny && transition.from != current)) {
                continue;
            }
            // A flag that stays true would otherwise re-enter its own target every frame and hold
            // the clip at time 0. A trigger is used up by firing, so it restarts the clip once per
            // set.
            if (fromAny && transition.to == current && !IsTriggerDriven(transition)) {
                continue;
            }
            if (Holds(transition)) {
                // Enter is about to reset the clock, so Sample would never see the end of this
                // clip. If endSampled_ is set, the end pose was written in an earlier frame and
                // other code may have changed the properties since, so it is not written again.
                if (transition.afterClip && !endSampled_) {
                    // The frame that ends a clip may also leave it: its last pose must still land.
                    SampleCurrentAt(controller_->States()[static_cast<std::size_t>(state_)].clip.Length());
                }
                Consume(transition);
                Enter(controller_->StateIndex(transition.to));
                // Stopping after one move keeps two states with unconditional transitions to each
                // other from looping here forever; they swap once a frame instead.
                return;
            }
        }
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.afterClip) {
        const AnimationClip& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
        // Reaching the length exactly counts as finished.
        if (time_ < clip.Length()) {
            return false;
        }
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const AnimatorParameter* parameter = controller_->FindParameter(condition.parameter);
    // The pointer is not null, because AddTransition refuses unknown parameters and none are ever
    // removed. Its distance from the start of the array is the slot: the third parameter gives 2.
    const int value = values_[static_cast<std::size_t>(parameter - controller_->Parameters().data())];
    switch (condition.kind) {
        case AnimatorCondition::Kind::IsTrue:
        case AnimatorCondition::Kind::Triggered:
            return value != 0;
        case AnimatorCondition::Kind::IsFalse:
            return value == 0;
        case AnimatorCondition::Kind::Equals:
            return value == condition.value;
    }
    return false;
}

void Animator::Consume(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Only the triggers this transition tested are cleared. Another trigger that is set stays
        // set and may fire a transition in a later frame.
        if (condition.kind == AnimatorCondition::Kind::Triggered) {
            ResetTrigger(condition.parameter);
        }
    }
}

void Animator::Sample() {
    if (state_ < 0) {
        return;
    }
    const AnimationClip& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
    if (clip.Empty()) {
        return;
    }
    float time = time_;
    // For a 1 s clip with frames at 0.99, 1.01 and 1.03, this samples 0.99, then 1.0, then
    // nothing.
    if (time_ > clip.Length()) {
        // A finished clip is written once more at its end and then left
        // alone, so other code may take the properties over.
        if (endSampled_) {
            return;
        }
        endSampled_ = true;
        time = clip.Length();
    }
    SampleCurrentAt(time);
}

void Animator::SampleCurrentAt(float time) {
    const AnimationClip& clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        // A track whose object is missing is skipped, and the clip's other tracks still play.
        if (Binding* binding = Bind(track.path)) {
            track.sample(*binding->object.Get(), binding->rest, time);
        }
    }
}

void Animator::BindAll() {
    // Every state is bound, not just the default one, as a state entered later would otherwise
    // take its rest pose from wherever earlier clips had left the object.
    for (const AnimatorState& state : controller_->States()) {
        for (const AnimationClip::Track& track : state.clip.Tracks()) {
            Bind(track.path);
        }
    }
}

// The returned pointer is good only until the next Bind, which may grow bindings_ and move its
// entries.
Animator::Binding* Animator::Bind(const std::string& path) {
    auto found = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.path == path; });
    if (found == bindings_.end()) {
        bindings_.push_back({path, {}, {}, false});
        found = bindings_.end() - 1;
    }
    // With no object held, the path is looked up again on each call, so one that appears later is
    // picked up and its rest pose read then. The warning is still given only once per path.
    if (found->object) {
        return &*found;
    }
    // An empty path means the animator's own object.
    GameObject* target = path.empty() ? &Owner() : Owner().Find(path);
    if (target == nullptr) {
        if (!found->reportedMissing) {
            found->reportedMissing = true;
            Log::Warning("Animator on " + Owner().Name() + ": nothing at " + path);
        }
        return nullptr;
    }
    found->object = target;
    found->rest = {placement::LocalPosition(*target), target->GetTransform().LocalRotation(),
                   placement::LocalScale(*target)};
    return &*found;
}

int Animator::Slot(std::string_view name, AnimatorParameterType type) const {
    const AnimatorParameter* parameter = controller_ != nullptr ? controller_->FindParameter(name) : nullptr;
    // A wrong type is treated like a wrong name, so SetBool on an integer leaves its value alone.
    if (parameter != nullptr && parameter->type == type) {
        return static_cast<int>(parameter - controller_->Parameters().data());
    }
    // A misspelt flag is a silent bug; say so, once per name.
    if (reported_.insert(std::string(name)).second) {
        Log::Warning("Animator on " + Owner().Name() + ": no " + TypeName(type) + " parameter " + std::string(name));
    }
    return -1;
}

}  // namespace engine
