// A shipped level as a player sees it: the bot plays it in an offscreen
// 1280×720 window with the GL renderer, a frame being the game's tick, its
// canvas and the picture, as in the windowed game loop. The frame clock is the
// fixed 1/60 s one and nothing waits for vsync, so the figures are what the
// machine can do. The game targets 60 frames a second; on two cores run it as
//   SDL_VIDEODRIVER=offscreen taskset -c 0,1 build/bench/level_render_bench
// and at full HD with BENCH_WINDOW=1920x1080 in front. Besides the median and
// the 99th centile it counts the frames over 1/60 s and splits them, so that a
// slow frame says where it went: the game's tick, the canvas and GL calls of
// the draw, or the wait for the rasteriser to finish the frame before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchDisplay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/LevelControl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A level that has not ended after ten minutes of play never will.
constexpr int kMaxFrames = 60 * 600;

using bench::Display;
using bench::SharedDisplay;

bool Playing() {
    const game::LevelControl* level = game::InstanceOf<game::LevelControl>();
    return level != nullptr && level->isPlayingGame;
}

constexpr double kFrameBudget = 1.0 / 60.0;

// Seconds of one frame of live play: the whole of it and its three parts.
struct FrameTime {
    double wall = 0.0;
    double tick = 0.0;
    double draw = 0.0;
    double wait = 0.0;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Each frame of live play, start-up and menu left out.
std::vector<FrameTime> PlayLevel(Display& display, game::GameMode mode, int level, bool& ended) {
    using Clock = std::chrono::steady_clock;
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    engine::DataProblems problems;
    game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
    engine::Audio::Install(engine::CreateAudioDevice(true));
    std::vector<FrameTime> frames;
    {
        engine::Runtime runtime;
        engine::UiDrawList ui;
        double draw = 0.0;
        runtime.SetRenderHook([&] {
            const auto start = Clock::now();
            ui.Clear();
            engine::CanvasRenderer::BuildDrawList(ui);
            display.renderer->Render(runtime, &ui);
            draw = std::chrono::duration<double>(Clock::now() - start).count();
        });
        game::SetUpGame(runtime.Scenes());
        game::AutoplayBot::Launch(mode, level, 1, game::AutoplayBot::Route::Direct);
        runtime.Boot(0);
        for (int i = 0; i < kMaxFrames && !game::AutoplayBot::Finished.Get(); ++i) {
            const auto start = Clock::now();
            display.window->PollEvents();
            runtime.Tick(kFrame);
            engine::Audio::Update();
            const auto swap = Clock::now();
            display.window->Swap();
            if (Playing()) {
                const auto end = Clock::now();
                const double wall = std::chrono::duration<double>(end - start).count();
                const double wait = std::chrono::duration<double>(end - swap).count();
                frames.push_back({wall, wall - wait - draw, draw, wait});
            }
        }
        ended = game::AutoplayBot::Finished.Get();
    }
    engine::Audio::Uninstall();
    return frames;
}

void LevelFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Display& display = SharedDisplay();
    if (!display.renderer) {
        state.SkipWithError("no offscreen OpenGL window");
        return;
    }
    const auto mode = static_cast<game::GameMode>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    std::vector<double> frames;
    std::vector<double> firsts;
    std::vector<FrameTime> slow;
    bool ended = true;
    for (auto _ : state) {
        bool thisEnded = false;
        const std::vector<FrameTime> played = PlayLevel(display, mode, level, thisEnded);
        double wall = 0.0;
        for (const FrameTime& frame : played) {
            wall += frame.wall;
            frames.push_back(frame.wall);
            if (frame.wall > kFrameBudget) {
                slow.push_back(frame);
            }
        }
        if (!played.empty()) {
            firsts.push_back(played.front().wall);
        }
        state.SetIterationTime(played.empty() ? 0.0 : wall / static_cast<double>(played.size()));
        ended = ended && thisEnded;
    }
    std::sort(frames.begin(), frames.end());
    double total = 0.0;
    for (double frame : frames) {
        total += frame;
    }
    const std::string name = std::string(game::ToString(mode)) + std::to_string(level);
    state.SetLabel(ended ? name : name + " did not end");
    if (!frames.empty()) {
        state.counters["fps"] = static_cast<double>(frames.size()) / total;
        state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e3;
        // The first frame of play is the first to draw the level uncovered: it often stands out on its own.
        state.counters["first_ms"] = Median(firsts) * 1e3;
        state.counters["slow"] = static_cast<double>(slow.size());
    }
    if (!slow.empty()) {
        const auto part = [&slow](double FrameTime::*member) {
            std::vector<double> values;
            for (const FrameTime& frame : slow) {
                values.push_back(frame.*member * 1e3);
            }
            return Median(values);
        };
        state.counters["slow_tick_ms"] = part(&FrameTime::tick);
        state.counters["slow_draw_ms"] = part(&FrameTime::draw);
        state.counters["slow_wait_ms"] = part(&FrameTime::wait);
    }
}

}  // namespace

// Every map and every mode: classic levels on each of the four maps, early and late, and two levels of each
// other mode. A level's worst frames are usually the ones that start its shatters and explosions.
BENCHMARK(LevelFrame)
    ->ArgNames({"mode", "level"})
    ->Args({static_cast<int>(game::GameMode::C), 1})
    ->Args({static_cast<int>(game::GameMode::C), 4})
    ->Args({static_cast<int>(game::GameMode::C), 7})
    ->Args({static_cast<int>(game::GameMode::C), 11})
    ->Args({static_cast<int>(game::GameMode::C), 27})
    ->Args({static_cast<int>(game::GameMode::C), 40})
    ->Args({static_cast<int>(game::GameMode::R), 10})
    ->Args({static_cast<int>(game::GameMode::R), 24})
    ->Args({static_cast<int>(game::GameMode::B), 1})
    ->Args({static_cast<int>(game::GameMode::B), 6})
    ->Args({static_cast<int>(game::GameMode::M), 1})
    ->Args({static_cast<int>(game::GameMode::M), 4})
    ->Args({static_cast<int>(game::GameMode::F), 2})
    ->Args({static_cast<int>(game::GameMode::F), 5})
    ->Args({static_cast<int>(game::GameMode::I), 2})
    ->Args({static_cast<int>(game::GameMode::I), 5})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
