#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace testsupport {

// Runs scenes headless on a manual clock of fixed frames, in a fresh
// "process": every process-wide static is back at its initial value, the
// save store is an empty in-memory one and ads are scripted (nothing loads
// until the test says so). The game's wall clock starts at a fixed moment and moves with the frames, as a
// headless run's does; a test may also jump it, as a player changing the device's date would.
class SceneHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    SceneHarness();
    ~SceneHarness();

    engine::Runtime& Runtime() { return runtime_; }
    void Boot(int firstScene = 0) { runtime_.Boot(firstScene); }
    // One frame, `step` seconds after the previous one.
    void Frame(double step = kFrame) {
        clock_->Advance(std::chrono::duration<double>(step));
        runtime_.Tick(step);
    }
    void Frames(int count);
    // Frames until real time has moved on by `seconds`.
    void RunFor(double seconds);
    // Frames until `done` holds or `maxSeconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    // Frames until the button named `name` under `root` is on screen and usable, then presses it and runs one
    // frame; false when it never became pressable within `maxSeconds`.
    bool PressWhenReady(const engine::GameObject* root, std::string_view name, double maxSeconds);

    double Now() const;
    engine::GameObject* Find(std::string_view name) const { return runtime_.FindObject(name); }
    engine::FakeClock& Clock() { return *clock_; }

private:
    engine::Runtime runtime_;
    std::shared_ptr<engine::FakeClock> clock_;
};

}  // namespace testsupport
