// A frame of the game's loop (the update and the UI's draw list) with the ads
// stand-in's banner on screen, beside the same frame without one. Goal: the
// banner costs at most 100 µs of CPU a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/draw/UiDrawList.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Frame(engine::Runtime& runtime, engine::UiDrawList& list) {
    runtime.Tick(kFrame);
    engine::CanvasRenderer::BuildDrawList(list);
}

void RunFrames(benchmark::State& state, bool withBanner) {
    engine::Log::SetEcho(false);
    engine::Canvas::SetScreenSize(1920, 1080);
    engine::Runtime runtime;
    engine::SimulatedAdsService ads(engine::SimulatedAdsSettings{.loadSeconds = 0.0});
    engine::UiDrawList list;
    if (withBanner) {
        ads.Load(engine::AdFormat::Banner, {});
        // The load ends on the service's thread; its result reaches the main loop in a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ads.IsBannerShown(engine::AdFormat::Banner) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(runtime, list);
        }
        if (!ads.IsBannerShown(engine::AdFormat::Banner)) {
            state.SkipWithError("the banner never loaded");
            return;
        }
    }
    for (auto _ : state) {
        Frame(runtime, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}

void FrameWithoutBanner(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(FrameWithoutBanner)->Unit(benchmark::kMicrosecond);

void FrameWithBanner(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(FrameWithBanner)->Unit(benchmark::kMicrosecond);

}  // namespace
