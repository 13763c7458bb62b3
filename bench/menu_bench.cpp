// The main menu as a player meets it. MenuEnter: the wall time from the frame
// that builds the menu scene to the end of the first menu frame drawn, in an
// offscreen 1280×720 window with the GL renderer (the frame that builds it
// also draws the start screen's last frame, so the figure is an upper bound).
// MenuFrame: the CPU time of one menu frame headless — the game's tick and the
// interface's draw list — with every panel of the menu built, shown or not.
// MenuFrameSettled: the same frame once the menu has settled: the banner up and the offers carousel turning
// (a slide coming in, the last one leaving).
// Goals: entering ≤ 50 ms, a frame ≤ 2 ms. On two cores run it as
//   SDL_VIDEODRIVER=offscreen taskset -c 0,1 build/bench/menu_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "BenchDisplay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdsController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMenuScene = 1;
// The start screen takes 7.5 s of game time; a menu that has not come after a minute never will.
constexpr int kMaxStartFrames = 60 * 60;
constexpr int kSettleFrames = 60 * 5 + 10;

using Clock = std::chrono::steady_clock;

// A fresh process's state: no save, the shipped data, silent sound.
void FreshGame() {
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    engine::DataProblems problems;
    game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
}

// Ticks from the start-up until the menu scene is built; `frame` runs each tick. False if it never came.
bool RunUntilMenu(engine::Runtime& runtime, const std::function<void()>& frame) {
    for (int i = 0; i < kMaxStartFrames; ++i) {
        frame();
        if (runtime.Scenes().ActiveSceneIndex() == kMenuScene) {
            return true;
        }
    }
    return false;
}

void MenuEnter(benchmark::State& state) {
    engine::Log::SetEcho(false);
    bench::Display& display = bench::SharedDisplay();
    if (!display.renderer) {
        state.SkipWithError("no offscreen OpenGL window");
        return;
    }
    for (auto _ : state) {
        FreshGame();
        engine::Audio::Install(engine::CreateAudioDevice(true));
        double entering = 0.0;
        bool reached = false;
        {
            engine::Runtime runtime;
            engine::UiDrawList ui;
            runtime.SetRenderHook([&] {
                ui.Clear();
                engine::CanvasRenderer::BuildDrawList(ui);
                display.renderer->Render(runtime, &ui);
            });
            game::SetUpGame(runtime.Scenes());
            runtime.Boot(0);
            const auto frame = [&] {
                const auto start = Clock::now();
                display.window->PollEvents();
                runtime.Tick(kFrame);
                display.window->Swap();
                return std::chrono::duration<double>(Clock::now() - start).count();
            };
            double last = 0.0;
            reached = RunUntilMenu(runtime, [&] { last = frame(); });
            // The frame that built the scene, then the menu's own first frame on screen.
            entering = last + frame();
        }
        engine::Audio::Uninstall();
        if (!reached) {
            state.SkipWithError("the menu never opened");
            return;
        }
        state.SetIterationTime(entering);
    }
    state.SetLabel("goal <= 50 ms");
}
BENCHMARK(MenuEnter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One headless menu frame: the tick and the canvas's draw list. Settled, it is timed past the carousel's first,
// longer slide and into its first change, with the banner loaded.
void TimeMenuFrames(benchmark::State& state, bool settled) {
    engine::Log::SetEcho(false);
    FreshGame();
    engine::Audio::Install(engine::CreateAudioDevice(true));
    {
        engine::Runtime runtime;
        engine::UiDrawList ui;
        game::SetUpGame(runtime.Scenes());
        runtime.Boot(0);
        if (!RunUntilMenu(runtime, [&] { runtime.Tick(kFrame); })) {
            state.SkipWithError("the menu never opened");
        } else {
            for (int i = 0; settled && i < kSettleFrames; ++i) {
                runtime.Tick(kFrame);
            }
            if (settled && !game::AdsController::Get().BannerWanted()) {
                state.SkipWithError("no banner in the menu");
            }
            for (auto _ : state) {
                runtime.Tick(kFrame);
                ui.Clear();
                engine::CanvasRenderer::BuildDrawList(ui);
                benchmark::DoNotOptimize(ui);
            }
            state.SetLabel("goal <= 2 ms of CPU");
        }
    }
    engine::Audio::Uninstall();
}

void MenuFrame(benchmark::State& state) { TimeMenuFrames(state, false); }
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

void MenuFrameSettled(benchmark::State& state) { TimeMenuFrames(state, true); }
BENCHMARK(MenuFrameSettled)->Unit(benchmark::kMicrosecond);

}  // namespace
