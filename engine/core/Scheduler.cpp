#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {
namespace {

// Equal times computed along different paths (a sum of frame steps against
// a delay) differ in the last bits; a call is due within this margin.
constexpr double kDueTolerance = 1e-6;
// A repeating call never fires more often than this in one frame, so a rate
// of zero or a long stall cannot lock the frame up.
constexpr int kMaxCatchUp = 1000;

}  // namespace

void Scheduler::Schedule(Component& owner, std::string_view method, double due, double repeatEvery) {
    calls_.push_back(Call{Ref<Component>(&owner), &owner, std::string(method), due, repeatEvery, nextOrder_++});
}

void Scheduler::Cancel(const Component& owner) {
    for (Call& call : calls_) {
        if (call.ownerAddress == &owner) {
            call.cancelled = true;
        }
    }
}

void Scheduler::Cancel(const Component& owner, std::string_view method) {
    for (Call& call : calls_) {
        if (call.ownerAddress == &owner && call.method == method) {
            call.cancelled = true;
        }
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.ownerAddress == &owner && call.method == method && call.owner;
    });
}

void Scheduler::RunDue(double now) {
    std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.owner; });

    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].due <= now + kDueTolerance) {
            due.push_back(i);
        }
    }
    if (due.empty()) {
        return;
    }
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
    });

    // Firing may schedule new calls and so reallocate the list: copy what a
    // call needs and look it up again afterwards by its order number.
    for (std::size_t index : due) {
        const unsigned long long order = calls_[index].order;
        for (int fired = 0; fired < kMaxCatchUp; ++fired) {
            auto call = std::find_if(calls_.begin(), calls_.end(), [order](const Call& c) { return c.order == order; });
            if (call == calls_.end() || call->cancelled || call->due > now + kDueTolerance) {
                break;
            }
            Component* owner = call->owner.Get();
            if (owner == nullptr) {
                break;
            }
            const std::string method = call->method;
            if (call->repeatEvery < 0.0) {
                call->cancelled = true;
            } else if (call->repeatEvery == 0.0) {
                call->due = now + 2 * kDueTolerance;  // a zero rate means once a frame
            } else {
                call->due += call->repeatEvery;
            }
            owner->CallMethod(method);
        }
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.owner; });
}

}  // namespace engine
