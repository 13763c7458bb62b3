// The timed rewards as a running game has them, on a real save file. TimedEnginesTick: one tick of all of them
// together — the daily tasks' check, the calendar's check and countdown, every power-up's check, the play-time
// countdown and a frame of a turning wheel — with the clock moving a second each time. TimedEnginesStart: creating them
// on a fresh save and their first checks, the engines' share of the start of the menu. Goals: a tick ≤ 20 µs, a start ≤
// 5 ms of CPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchTempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/timed/DailyRewards.h"
#include "game/timed/PlatformDailyTasks.h"
#include "game/timed/PlatformPowerUps.h"
#include "game/timed/PlayTimeReward.h"
#include "game/timed/WheelOfFortune.h"

namespace {

using bench::TempFolder;

using std::chrono::hours;

// A fresh process on a save file of its own, with the shipped data and a clock the benchmark moves.
struct TimedGame {
    TimedGame() {
        engine::Log::SetEcho(false);
        engine::ProcessStatics::ResetAll();
        engine::Preferences::Use(engine::OpenPreferenceStore(folder.Path() / "prefs.db").store);
        engine::DataProblems problems;
        game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
        engine::Clock::Use(clock);
        runtime.Boot(0);
    }
    ~TimedGame() { engine::Clock::Use(nullptr); }

    void StartEngines() {
        game::PlatformDailyTasks::Get();
        game::DailyRewards::Get();
        game::PlatformPowerUps::Create({{.powerupName = "Magnet", .headPrefsKey = "Magnet", .lifeSpan = hours{2}},
                                        {.powerupName = "Slow", .headPrefsKey = "Slow", .lifeSpan = hours{1}}});
        runtime.Tick(1.0 / 60.0);
    }

    TempFolder folder;
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::Clock::FromDateTime({2026, 12, 26, 12, 0, 0}));
    engine::Runtime runtime;
};

void TimedEnginesTick(benchmark::State& state) {
    TimedGame game;
    game.StartEngines();
    game::PlatformDailyTasks& tasks = *game::PlatformDailyTasks::Instance->Get();
    game::DailyRewards& calendar = *game::DailyRewards::Instance->Get();
    game::PlatformPowerUps& powerUps = *game::PlatformPowerUps::Instance->Get();
    const game::PlayTimeReward playTime(game::GameData::Current().timed.playTime);
    game::WheelOfFortune wheel(game::GameData::Current().timed.wheel);
    wheel.Spin(0);
    for (auto _ : state) {
        game.clock->Advance(std::chrono::seconds{1});
        tasks.Tick();
        calendar.CheckRewards();
        benchmark::DoNotOptimize(calendar.GetTimeDifference());
        for (const auto& powerUp : powerUps.powerUps) {
            powerUp->TimeCheck();
        }
        benchmark::DoNotOptimize(playTime.CountdownText());
        // A turning wheel is the dearest frame the wheel has; one that has stopped is set up and spun again (a few
        // hundred frames apart, the spin's save and task credit included).
        if (wheel.CurrentStage() == game::WheelOfFortune::Stage::Turning) {
            wheel.Step(1.0f / 60.0f);
        } else {
            wheel = game::WheelOfFortune(game::GameData::Current().timed.wheel);
            wheel.Spin(0);
        }
    }
}
BENCHMARK(TimedEnginesTick)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void TimedEnginesStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            TimedGame game;
            state.ResumeTiming();
            game.StartEngines();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(TimedEnginesStart)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
