// The game's logic under play, level by level: the bot plays each shipped
// level headless, with every effect its hits cause, on the fixed 1/60 s frame
// clock of the headless game loop. Each level is its own line, with the mean
// and 99th-percentile frame time during live play and the bot's speed over
// the whole level, from the frame that loads its scene to the frame it ends.
// Goals: a logic frame of the busiest level ≤ 167 µs, and the bot playing a
// whole level at ≥ 500× real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/LevelControl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMainMenuScene = 1;
// Start-up and the menu are not part of a level; this many frames is far more than they take.
constexpr int kMaxFramesToMenu = 60 * 60;
// A level that has not ended after ten minutes of play never will.
constexpr int kMaxLevelFrames = 60 * 600;

game::GameData LoadShippedData() {
    engine::DataProblems problems;
    return game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
}

bool Playing() {
    const game::LevelControl* level = game::InstanceOf<game::LevelControl>();
    return level != nullptr && level->isPlayingGame;
}

struct LevelRun {
    std::vector<double> playFrames;  // seconds of wall time of each frame of live play
    int frames = 0;                  // every frame from the scene load to the end
    double wall = 0.0;               // their wall time
    double loadWall = 0.0;           // the wall time of the frame that builds the level
    bool ended = false;
};

struct LevelFigures {
    std::string name;
    double meanFrame = 0.0;
    double p99Frame = 0.0;
    double xRealTime = 0.0;
};

std::vector<LevelFigures>& Measured() {
    static std::vector<LevelFigures> figures;
    return figures;
}

// One level played as the headless game loop plays it: a tick, then the sound.
LevelRun PlayOneLevel(game::GameMode mode, int level) {
    using Clock = std::chrono::steady_clock;
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    // The level files live in process-wide state that the reset has just emptied.
    game::GameData::Current() = LoadShippedData();
    engine::Audio::Install(engine::CreateAudioDevice(true));
    LevelRun run;
    {
        engine::Runtime runtime;
        game::SetUpGame(runtime.Scenes());
        game::AutoplayBot::Launch(mode, level, 1, game::AutoplayBot::Route::Direct);
        runtime.Boot(0);
        for (int i = 0; i < kMaxFramesToMenu && runtime.Scenes().ActiveSceneIndex() <= kMainMenuScene; ++i) {
            // The frame that leaves the menu is the one that builds the level's scene: it counts.
            const auto start = Clock::now();
            runtime.Tick(kFrame);
            engine::Audio::Update();
            run.wall = std::chrono::duration<double>(Clock::now() - start).count();
            run.frames = 1;
        }
        run.loadWall = run.wall;
        while (!game::AutoplayBot::Finished.Get() && run.frames < kMaxLevelFrames) {
            const auto start = Clock::now();
            runtime.Tick(kFrame);
            engine::Audio::Update();
            const bool playing = Playing();
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            if (playing) {
                run.playFrames.push_back(wall);
            }
            run.wall += wall;
            ++run.frames;
        }
        run.ended = game::AutoplayBot::Finished.Get();
    }
    engine::Audio::Uninstall();
    return run;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BotPlaysLevel(benchmark::State& state) {
    const auto mode = static_cast<game::GameMode>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const std::string name = std::string(game::ToString(mode)) + std::to_string(level);
    std::vector<double> playFrames;
    int frames = 0;
    double wall = 0.0;
    double loadWall = 0.0;
    bool ended = true;
    for (auto _ : state) {
        LevelRun run = PlayOneLevel(mode, level);
        state.SetIterationTime(run.wall);
        playFrames.insert(playFrames.end(), run.playFrames.begin(), run.playFrames.end());
        frames += run.frames;
        wall += run.wall;
        loadWall += run.loadWall;
        ended = ended && run.ended;
    }
    const double iterations = static_cast<double>(state.iterations());
    double playWall = 0.0;
    for (double frame : playFrames) {
        playWall += frame;
    }
    LevelFigures figures{name};
    figures.meanFrame = playFrames.empty() ? 0.0 : playWall / static_cast<double>(playFrames.size());
    figures.p99Frame = Percentile(playFrames, 0.99);
    figures.xRealTime = wall > 0.0 ? frames * kFrame / wall : 0.0;
    Measured().push_back(figures);

    state.SetLabel(ended ? name : name + " did not end");
    state.counters["level_s"] = frames * kFrame / iterations;
    state.counters["load_ms"] = loadWall * 1e3 / iterations;
    state.counters["played_s"] = static_cast<double>(playFrames.size()) * kFrame / iterations;
    state.counters["mean_frame_us"] = figures.meanFrame * 1e6;
    state.counters["p99_frame_us"] = figures.p99Frame * 1e6;
    state.counters["x_real_time"] = figures.xRealTime;
}

// One line per shipped level of every mode; rush replays the classic list against a countdown.
void EveryShippedLevel(benchmark::internal::Benchmark* benchmark) {
    const game::GameData data = LoadShippedData();
    const game::PrefabManagerSO& catalogue = data.catalogue;
    const struct {
        game::GameMode mode;
        std::size_t levels;
    } modes[] = {
        {game::GameMode::C, catalogue.modeDictionaries.size()},
        {game::GameMode::R, catalogue.modeDictionaries.size()},
        {game::GameMode::B, catalogue.bonusDictionaries.size()},
        {game::GameMode::M, catalogue.multiPlayerDictionaries.size()},
        {game::GameMode::F, catalogue.FloatingDictionaries.size()},
        {game::GameMode::I, catalogue.infiniteDictionaries.size()},
    };
    benchmark->ArgNames({"mode", "level"});
    for (const auto& entry : modes) {
        for (std::size_t level = 1; level <= entry.levels; ++level) {
            benchmark->Args({static_cast<int>(entry.mode), static_cast<int>(level)});
        }
    }
}

void Report(const LevelRun& first) {
    // What the table leaves out: the first level of a process also makes the sounds and icons it uses.
    std::printf("First level of the process (C1): load frame %.1f ms, %.0fx real time\n", first.loadWall * 1e3,
                first.wall > 0.0 ? first.frames * kFrame / first.wall : 0.0);
    const auto& figures = Measured();
    const auto busiest = std::max_element(figures.begin(), figures.end(),
                                          [](const auto& a, const auto& b) { return a.meanFrame < b.meanFrame; });
    if (busiest == figures.end()) {
        return;
    }
    const auto slowest = std::min_element(figures.begin(), figures.end(),
                                          [](const auto& a, const auto& b) { return a.xRealTime < b.xRealTime; });
    std::printf("Busiest level: %s, mean frame %.1f us, p99 %.1f us, %.0fx real time\n", busiest->name.c_str(),
                busiest->meanFrame * 1e6, busiest->p99Frame * 1e6, busiest->xRealTime);
    std::printf("Slowest whole level for the bot: %s, %.0fx real time\n", slowest->name.c_str(), slowest->xRealTime);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    engine::Log::SetEcho(false);
    // Registered here rather than at static initialisation: listing the levels reads the data files.
    benchmark::RegisterBenchmark("BotPlaysLevel", BotPlaysLevel)
        ->Apply(EveryShippedLevel)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The process makes its sounds and icons on first use; one level played beforehand keeps that out of
    // whichever level happens to run first.
    const LevelRun first = PlayOneLevel(game::GameMode::C, 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Report(first);
    return 0;
}
