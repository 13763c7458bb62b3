// Rendering a busy frame offscreen at 1280×720: 200 lit meshes, all in view
// (some of them glass), 500 glyphs of text from one atlas and 50 images with
// their own textures, against a loop that only clears and presents. Goals on
// two cores (taskset -c 0,1): the busy frame at 60 fps or better, and at
// least 0.15 of the empty loop's rate; BusyFrame reports that share as
// `ratio` when both ran. Needs SDL_VIDEODRIVER=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "BenchDisplay.h"
#include "BusyScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace {

using bench::BuildHud;
using bench::BuildScene;
using bench::Display;
using bench::Hud;
using bench::SharedDisplay;

// The empty loop's rate, once it has run, for the busy frame's ratio.
double emptyLoopFps = 0.0;

// Frames per second of wall time.
double Present(benchmark::State& state, engine::Runtime& runtime, const engine::UiDrawList* ui) {
    Display& display = SharedDisplay();
    if (!display.renderer) {
        state.SkipWithError("no offscreen OpenGL window");
        return 0.0;
    }
    runtime.Tick(0.0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        display.window->PollEvents();
        display.renderer->Render(runtime, ui);
        display.window->Swap();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double fps = elapsed.count() > 0.0 ? static_cast<double>(state.iterations()) / elapsed.count() : 0.0;
    state.counters["fps"] = fps;
    return fps;
}

void BusyFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    SharedDisplay();
    engine::Runtime runtime;
    BuildScene();
    Hud hud;
    BuildHud(hud);
    const double fps = Present(state, runtime, &hud.list);
    if (emptyLoopFps > 0.0) {
        state.counters["ratio"] = fps / emptyLoopFps;
    }
}

void ClearAndSwap(benchmark::State& state) {
    engine::Log::SetEcho(false);
    SharedDisplay();
    engine::Runtime runtime;
    emptyLoopFps = Present(state, runtime, nullptr);
}

}  // namespace

// Both loops warm up first: the empty one, run first, would otherwise also pay
// for starting the rasteriser's threads and waking the cores.
BENCHMARK(ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);
