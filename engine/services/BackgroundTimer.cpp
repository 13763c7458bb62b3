/*
 * Runs delayed actions one at a time on a single thread, in order of due time. After and the
 * thread share the queue and the stop flag under one mutex, and each change is followed by a
 * wake-up.
 */
#include "engine/services/BackgroundTimer.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

BackgroundTimer::~BackgroundTimer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundTimer::After(double seconds, std::function<void()> action) {
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds > 0.0 ? seconds : 0.0));
    {
        std::lock_guard lock(mutex_);
        due_.emplace(std::chrono::steady_clock::now() + delay, std::move(action));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_all();
}

void BackgroundTimer::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const SteadyTime next = due_.begin()->first;
        if (std::chrono::steady_clock::now() < next) {
            // An earlier action or a stop also ends this wait, so the loop goes back and looks at
            // the front of the queue again.
            wake_.wait_until(lock, next);
            continue;
        }
        std::function<void()> action = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        // The action runs without the lock, so it can call After itself without deadlock.
        lock.unlock();
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(std::string("a background action failed: ") + error.what());
        }
        lock.lock();
    }
}

}  // namespace engine
