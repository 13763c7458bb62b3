/*
 * Runs coroutines for components, resuming one when the wait it is parked on is over. Start drives
 * a new routine at once to its first wait; later passes find the innermost nested routine of an
 * entry, test its wait and hand it to Drive. Stopping or ending a routine only marks its entry,
 * and FreeFinished destroys the coroutine frames once depth_ is back at zero, so a running routine
 * may start or stop others, or itself.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kWaitTolerance = 1e-6;

Routine::Handle Leaf(Routine::Handle top) {
    Routine::Handle leaf = top;
    while (leaf.promise().wait.kind == RoutineWait::Kind::Child && leaf.promise().child) {
        leaf = leaf.promise().child;
    }
    return leaf;
}

}  // namespace

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    const RoutineId id = nextId_++;
    // The entry takes over the handle here and FreeFinished destroys it; the parameter is left
    // empty.
    const Routine::Handle top = routine.Release();
    entries_.push_back(Entry{id, Ref<Component>(&owner), &owner, top});
    ++owner.liveRoutines_;
    // Run at once up to the first wait.
    ++depth_;
    const bool ended = Drive(top, id, owner);
    --depth_;
    if (ended) {
        FinishById(id);
    }
    FreeFinished();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    // Id 0, which Start returns for an empty routine, matches no entry because ids begin at 1.
    FinishById(id);
    FreeFinished();
}

void RoutineRunner::StopAll(const Component& owner) {
    if (owner.liveRoutines_ == 0) {
        return;
    }
    for (Entry& entry : entries_) {
        if (entry.ownerAddress == &owner && !entry.finished) {
            Finish(entry);
        }
    }
    FreeFinished();
}

void RoutineRunner::RunFramePass(const TimeState& time) { RunPass(Phase::Frame, time); }
void RoutineRunner::RunEndOfFramePass(const TimeState& time) { RunPass(Phase::EndOfFrame, time); }

std::size_t RoutineRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

bool RoutineRunner::IsWaitOver(const RoutineWait& wait, Phase phase, const TimeState& time) {
    using Kind = RoutineWait::Kind;
    if (wait.kind == Kind::EndOfFrame) {
        return phase == Phase::EndOfFrame;
    }
    // EndOfFrame waits skip this test, so one begun in Update can end in the same frame. The
    // others need a later frame: with sinceFrame 10, the earliest is frame 11.
    if (phase != Phase::Frame || time.frameCount <= wait.sinceFrame) {
        return false;
    }
    switch (wait.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::ScaledTime:
            // With until at 2.0, a clock at 1.9999995 already counts as over, since the tolerance
            // lifts it to 2.0000005. Rounding in the summed clock thus costs no extra frame.
            return time.gameTime + kWaitTolerance >= wait.until;
        case Kind::RealTime:
            return time.realtime + kWaitTolerance >= wait.until;
        case Kind::Until:
            // An empty condition is not called: here the wait goes on, while a While wait without
            // one is over at its first check.
            return wait.condition && wait.condition();
        case Kind::While:
            return !wait.condition || !wait.condition();
        default:
            return false;
    }
}

void RoutineRunner::RunPass(Phase phase, const TimeState& time) {
    ++depth_;
    // Routines started during the pass wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].finished || !entries_[i].owner) {
            continue;
        }
        // The id is kept because a resumed routine may start others and make entries_ reallocate,
        // so no reference to the entry is held across Drive.
        const RoutineId id = entries_[i].id;
        Routine::Handle leaf = Leaf(entries_[i].top);
        bool over = false;
        try {
            over = IsWaitOver(leaf.promise().wait, phase, time);
        } catch (const std::exception& error) {
            Log::Error(std::string("a routine's wait condition failed: ") + error.what());
            Finish(entries_[i]);
            continue;
        }
        if (!over) {
            continue;
        }
        if (Drive(leaf, id, *entries_[i].ownerAddress)) {
            FinishById(id);
        }
    }
    --depth_;
    FreeFinished();
}

bool RoutineRunner::Drive(Routine::Handle leaf, RoutineId id, const Component& owner) {
    for (;;) {
        leaf.resume();
        auto& promise = leaf.promise();
        // An error in a nested routine ends the whole chain; the routines awaiting it are not
        // resumed.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& error) {
                Log::Error("a routine of " + owner.Name() + " failed: " + error.what());
            } catch (...) {
                Log::Error("a routine of " + owner.Name() + " failed");
            }
            return true;
        }
        // The routine may have stopped itself or lost its owner while running.
        auto live = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (live == entries_.end() || live->finished) {
            return false;
        }
        if (leaf.done()) {
            Routine::Handle parent = promise.parent;
            if (!parent) {
                return true;
            }
            // The parent forgets the child before the child's frame is destroyed, then resumes in
            // the same pass. Its handle was copied first because promise lives in that frame.
            parent.promise().child = {};
            parent.promise().wait = {};
            leaf.destroy();
            leaf = parent;
            continue;
        }
        if (promise.wait.kind == RoutineWait::Kind::Child && promise.child) {
            // A child is created suspended, so the loop gives it its first resume. The parent link
            // brings control back when it is done.
            promise.child.promise().parent = leaf;
            leaf = promise.child;
            continue;
        }
        return false;
    }
}

void RoutineRunner::Finish(Entry& entry) {
    entry.finished = true;
    if (Component* owner = entry.owner.Get()) {
        --owner->liveRoutines_;
    }
}

void RoutineRunner::FinishById(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id && !entry.finished) {
            Finish(entry);
        }
    }
}

void RoutineRunner::FreeFinished() {
    if (depth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](Entry& entry) {
        if (!entry.finished && entry.owner) {
            return false;
        }
        entry.top.destroy();
        return true;
    });
}

}  // namespace engine
