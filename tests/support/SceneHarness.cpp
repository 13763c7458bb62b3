/*
 * Steps an engine runtime by hand, so a test decides how much time passes. The constructor resets
 * process-wide state, then installs scripted ads and a fake clock. After Boot the helpers all
 * advance through Frame, which moves that clock and ticks the runtime by the same step.
 */
#include "SceneHarness.h"

#include <memory>

#include "ScriptedAdsService.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"

namespace testsupport {

SceneHarness::SceneHarness() {
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    // The desktop's ads load on a wall clock, which a manual clock cannot follow; here no ad loads unless a test
    // says so.
    engine::Services::UseAds(std::make_shared<engine::ScriptedAdsService>());
    clock_ = std::make_shared<engine::FakeClock>(engine::Clock::FromDateTime({2026, 12, 26, 12, 0, 0}));
    engine::Clock::Use(clock_);
    engine::Log::SetEcho(false);
}

SceneHarness::~SceneHarness() { engine::Log::SetEcho(true); }

void SceneHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

double SceneHarness::Now() const { return engine::Time::RealtimeSinceStartup(); }

void SceneHarness::RunFor(double seconds) {
    const double until = Now() + seconds;
    // The slack absorbs rounding in the summed steps, which could otherwise cost an extra frame:
    // RunFor(0.05) at 1/60 a frame is three frames.
    while (Now() + 1e-9 < until) {
        Frame();
    }
}

bool SceneHarness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = Now() + maxSeconds;
    // The condition is tested before the time, so one that already holds runs no frame and one met
    // by the last frame still counts.
    while (!done()) {
        if (Now() >= until) {
            return false;
        }
        Frame();
    }
    return true;
}

bool SceneHarness::PressWhenReady(const engine::GameObject* root, std::string_view name, double maxSeconds) {
    engine::Button* found = nullptr;
    const auto ready = [&] {
        // Searched afresh on every try, so the button pressed below was found after the latest
        // frame; of several matches the last one wins.
        found = nullptr;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            if (button->Owner().Name() == name && button->Owner().ActiveInHierarchy() && button->IsInteractable()) {
                found = button;
            }
        }
        return found != nullptr;
    };
    if (root == nullptr || !RunUntil(ready, maxSeconds)) {
        return false;
    }
    found->onClick.Raise();
    Frame();
    return true;
}

}  // namespace testsupport
