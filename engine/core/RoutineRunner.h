#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct TimeState;

// Drives the routines of every component: resumes each one whose wait is
// over, and frees the ones that finished or were stopped once no routine is
// running (a routine may stop itself, and its frame must outlive that call).
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    // The routine pass after Update, and the end-of-frame pass.
    void RunFramePass(const TimeState& time);
    void RunEndOfFramePass(const TimeState& time);
    std::size_t ActiveCount() const;

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        Component* ownerAddress;
        Routine::Handle top;
        bool finished = false;
    };
    enum class Phase { Frame, EndOfFrame };

    void RunPass(Phase phase, const TimeState& time);
    static bool IsWaitOver(const RoutineWait& wait, Phase phase, const TimeState& time);
    // Resumes `leaf` and follows the chain of nested routines until one waits
    // again; true when the whole routine has ended.
    bool Drive(Routine::Handle leaf, RoutineId id, const Component& owner);
    void Finish(Entry& entry);
    void FinishById(RoutineId id);
    void FreeFinished();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
