// The game's logic under play: the bot plays every shipped classic level
// headless, with every effect the hits cause, and only frames of live play
// are timed. Goals: a logic frame of the busiest level ≤ 167 µs, and the bot
// playing at ≥ 500× real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/player/AutoplayBot.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/LevelControl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool Playing() {
    const game::LevelControl* level = game::LevelControl::Instance.Get().Get();
    return level != nullptr && level->isPlayingGame;
}

void ClassicLevelsPlayedByTheBot(benchmark::State& state) {
    engine::Log::SetEcho(false);
    double slowestFrame = 0.0;
    double playedSeconds = 0.0;
    double playedWall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ProcessStatics::ResetAll();
        engine::Preferences::Reset();
        engine::DataProblems problems;
        game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
        const int levels = static_cast<int>(game::GameData::Current().catalogue.modeDictionaries.size());
        auto runtime = std::make_unique<engine::Runtime>();
        game::SetUpGame(runtime->Scenes());
        game::AutoplayBot::Launch(game::GameMode::C, 1, levels);
        runtime->Boot(0);
        state.ResumeTiming();
        while (!game::AutoplayBot::Finished.Get()) {
            if (!Playing()) {
                state.PauseTiming();
                runtime->Tick(kFrame);
                state.ResumeTiming();
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            runtime->Tick(kFrame);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            slowestFrame = std::max(slowestFrame, wall);
            playedWall += wall;
            playedSeconds += kFrame;
        }
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["played_s"] = playedSeconds / static_cast<double>(state.iterations());
    state.counters["mean_frame_us"] = playedWall / (playedSeconds / kFrame) * 1e6;
    state.counters["slowest_frame_us"] = slowestFrame * 1e6;
    state.counters["x_real_time"] = playedSeconds / playedWall;
}

}  // namespace

BENCHMARK(ClassicLevelsPlayedByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);
