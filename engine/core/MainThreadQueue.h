#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that finishes off the main loop (a network reply, an ad callback) is
// posted here from any thread and runs on the main loop at a fixed point of
// the next frame, so game code never needs a lock.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before this call; actions posted while running
    // wait for the next frame.
    void RunPending();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
