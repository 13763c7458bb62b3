/*
 * Builds the tables an Animator plays from and finds entries in them by name. The Add calls return
 * the controller so they can be chained, and throw std::invalid_argument before changing a table
 * when a name is taken or unknown. States and parameters must therefore be added before the
 * transitions that name them. Nothing is removed, so an index stays valid once given out.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, int initial) {
    // Bools, triggers and integers share one table, so a trigger cannot reuse a bool's name.
    if (FindParameter(name) != nullptr) {
        throw std::invalid_argument("animator parameter declared twice: " + name);
    }
    parameters_.push_back({std::move(name), type, initial});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, initial ? 1 : 0);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::AddInteger(std::string name, int initial) {
    return AddParameter(std::move(name), AnimatorParameterType::Integer, initial);
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip) {
    if (StateIndex(name) >= 0) {
        throw std::invalid_argument("animator state declared twice: " + name);
    }
    if (states_.empty()) {
        // Copied before the name is moved into the list below; the other way round it would copy a
        // moved-from string.
        defaultState_ = name;
    }
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions, bool afterClip) {
    // Checked here, where the mistake is made, rather than silently never firing.
    if ((!from.empty() && StateIndex(from) < 0) || StateIndex(to) < 0) {
        // An empty `from` passes as the any-state mark, but `to` has to name a state.
        throw std::invalid_argument("animator transition between unknown states: " + from + " -> " + to);
    }
    for (const AnimatorCondition& condition : conditions) {
        if (FindParameter(condition.parameter) == nullptr) {
            throw std::invalid_argument("animator transition tests unknown parameter " + condition.parameter);
        }
    }
    transitions_.push_back({std::move(from), std::move(to), std::move(conditions), afterClip});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string to,
                                                              std::vector<AnimatorCondition> conditions) {
    // Never waits for the clip, since any state's clip may be the one playing.
    return AddTransition("", std::move(to), std::move(conditions), false);
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const AnimatorParameter& parameter) { return parameter.name == name; });
    // Points into parameters_ itself, which lets Animator work out an index from it. Adding
    // another parameter may move the array and leave the pointer dangling.
    return found != parameters_.end() ? &*found : nullptr;
}

int AnimatorController::StateIndex(std::string_view name) const {
    auto found =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& state) { return state.name == name; });
    return found != states_.end() ? static_cast<int>(found - states_.begin()) : -1;
}

}  // namespace engine
