/*
 * Turns each co_await in a routine into a RoutineWait kept in its promise, then suspends, leaving
 * there what has to happen before it goes on. A Routine owns its coroutine frame and a promise
 * owns the nested one it awaits, so destroying the outer routine destroys the chain below it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

RoutineWait Parked(RoutineWait::Kind kind) {
    // A new record for each await, so no deadline or condition carries over from an earlier one.
    RoutineWait wait;
    wait.kind = kind;
    wait.sinceFrame = Time::FrameCount();
    return wait;
}

}  // namespace

Routine::promise_type::~promise_type() {
    if (child) {
        child.destroy();
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Parked(RoutineWait::Kind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = Parked(RoutineWait::Kind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds request) {
    wait = Parked(RoutineWait::Kind::ScaledTime);
    // Stored as a moment, not a duration: 1.5 seconds asked at game time 12 gives 13.5.
    wait.until = Time::GameTime() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime request) {
    wait = Parked(RoutineWait::Kind::RealTime);
    wait.until = Time::RealtimeSinceStartup() + request.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request) {
    wait = Parked(RoutineWait::Kind::Until);
    wait.condition = std::move(request.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile request) {
    wait = Parked(RoutineWait::Kind::While);
    wait.condition = std::move(request.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    wait = Parked(RoutineWait::Kind::Child);
    // The promise takes over the frame, which the destructor of `nested` would otherwise destroy.
    child = nested.Release();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // Emptying the source keeps two routines from destroying one frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace engine
