#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// Runs actions on a thread of its own once a wall-clock delay has passed, the
// way an outside library finishes its work while the game goes on. Actions
// that have not run when the timer is destroyed are dropped.
class BackgroundTimer {
public:
    BackgroundTimer() = default;
    ~BackgroundTimer();
    BackgroundTimer(const BackgroundTimer&) = delete;
    BackgroundTimer& operator=(const BackgroundTimer&) = delete;

    void After(double seconds, std::function<void()> action);

private:
    using SteadyTime = std::chrono::steady_clock::time_point;

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<SteadyTime, std::function<void()>> due_;
    bool stopping_ = false;
    // Started with the first action, so a timer that is never used costs no thread.
    std::thread thread_;
};

}  // namespace engine
