/*
 * Hands actions from posting threads to the one that calls RunPending, in the order they were
 * posted.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Actions run outside the lock, so one that calls Post does not deadlock.
        ready.swap(pending_);
    }
    for (auto& action : ready) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(std::string("a queued main-thread action failed: ") + error.what());
        }
    }
}

}  // namespace engine
