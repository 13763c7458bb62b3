#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays an AnimatorController on its object: game code sets named flags and
// the controller's transitions pick the clip. It runs after every Update of
// the frame, so a flag set in Update shows in the same frame.
//
// Like the engine the game was written for, switching the object off puts
// the animator back to its default state with its parameters at their
// initial values, unless told to keep them; the clip of the default state
// plays again when the object comes back.
class Animator final : public Component {
public:
    void SetController(AnimatorController controller);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Empty before the animator has started.
    const std::string& CurrentState() const;
    // Seconds into the current state.
    float StateTime() const { return time_; }

    // Real time instead of scaled time, for menus shown while the game is slowed or paused.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Binding {
        std::string path;
        Ref<GameObject> object;
        RestPose rest;
        bool reportedMissing = false;
    };

    void ResetParameters();
    void Enter(int state);
    void TryTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Consume(const AnimatorTransition& transition);
    void Sample();
    void SampleCurrentAt(float time);
    void BindAll();
    Binding* Bind(const std::string& path);
    // The slot of a parameter of `type`; -1, reported once, for a wrong name or type.
    int Slot(std::string_view name, AnimatorParameterType type) const;

    std::unique_ptr<AnimatorController> controller_;
    std::vector<int> values_;
    std::vector<Binding> bindings_;
    mutable std::set<std::string, std::less<>> reported_;
    int state_ = -1;
    float time_ = 0.0f;
    bool endSampled_ = false;
    bool started_ = false;
    bool unscaled_ = false;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine
