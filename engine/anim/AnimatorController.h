#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Integer };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    int defaultValue = 0;
};

// One test a transition makes on a parameter.
struct AnimatorCondition {
    enum class Kind { IsTrue, IsFalse, Triggered, Equals };

    std::string parameter;
    Kind kind = Kind::IsTrue;
    int value = 0;

    static AnimatorCondition If(std::string flag) { return {std::move(flag), Kind::IsTrue, 0}; }
    static AnimatorCondition IfNot(std::string flag) { return {std::move(flag), Kind::IsFalse, 0}; }
    static AnimatorCondition Trigger(std::string trigger) { return {std::move(trigger), Kind::Triggered, 0}; }
    static AnimatorCondition Equals(std::string integer, int value) {
        return {std::move(integer), Kind::Equals, value};
    }
};

// A move from one state to another when every condition holds; with
// `afterClip`, only once the state's clip has played to its end (a
// transition with no conditions then simply follows the clip). `from` empty
// means from any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool afterClip = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

// What an Animator plays: parameters, states (each one clip) and the
// transitions between them. The first state added is where it starts.
// Transitions are tried in the order added, any-state ones first; the first
// that holds fires, and the triggers it tested are used up.
class AnimatorController {
public:
    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddInteger(std::string name, int initial = 0);
    AnimatorController& AddState(std::string name, AnimationClip clip = {});
    AnimatorController& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                                      bool afterClip = false);
    // Into `to` from wherever the animator is. Trigger-driven ones may also
    // restart `to` itself (a score pop on every point); others never do.
    AnimatorController& AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::string& DefaultState() const { return defaultState_; }
    const AnimatorParameter* FindParameter(std::string_view name) const;
    // -1 when there is no such state.
    int StateIndex(std::string_view name) const;

private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, int initial);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
