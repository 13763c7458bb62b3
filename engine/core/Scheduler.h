#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed and repeating calls by method name, timed in game (scaled) time.
// A call belongs to its component: it fires whether or not the object is
// active and is dropped when the component goes away.
class Scheduler {
public:
    // A negative `repeatEvery` makes a one-off call.
    void Schedule(Component& owner, std::string_view method, double due, double repeatEvery);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view method);
    bool IsPending(const Component& owner, std::string_view method) const;
    // Fires every call due at `now`, earliest first; a repeating call that
    // fell behind catches up, so its rate does not depend on the frame rate.
    void RunDue(double now);
    std::size_t PendingCount() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> owner;
        const Component* ownerAddress;
        std::string method;
        double due;
        double repeatEvery;
        unsigned long long order;
        bool cancelled = false;
    };

    std::vector<Call> calls_;
    unsigned long long nextOrder_ = 0;
};

}  // namespace engine
