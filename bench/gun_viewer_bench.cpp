// The gun panel's 3D viewer turning its pages. ShowNextGun: the CPU time of showing the next of the ten guns
// (hiding the last model, showing the next, resetting its turn) and one frame of the menu's runtime, once
// every model has been built. BuildGunModel: the first showing of a gun, which builds and fits its model.
// Goal: a page ≤ 1 ms of CPU.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/core/UiKit.h"
#include "game/menu/GunViewer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Stage {
    engine::Runtime runtime;
    game::GunViewer* viewer = nullptr;

    Stage() {
        engine::Log::SetEcho(false);
        engine::ProcessStatics::ResetAll();
        engine::Preferences::Reset();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        game::ui::AddCanvas(*canvas, 0);
        engine::GameObject* area =
            game::ui::AddPlaced(*canvas, "GunStage", {0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 380.0f});
        viewer = game::BuildGunViewer(*area);
        runtime.Tick(kFrame);
    }
};

void ShowNextGun(benchmark::State& state) {
    Stage stage;
    for (int gun = 0; gun < game::GunViewer::kGunCount; ++gun) {
        stage.viewer->ShowGun(gun);
    }
    int gun = 0;
    for (auto _ : state) {
        gun = (gun + 1) % game::GunViewer::kGunCount;
        stage.viewer->ShowGun(gun);
        stage.runtime.Tick(kFrame);
    }
    state.SetLabel("goal <= 1 ms of CPU");
}
BENCHMARK(ShowNextGun);

void BuildGunModel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Stage stage;
        state.ResumeTiming();
        for (int gun = 0; gun < game::GunViewer::kGunCount; ++gun) {
            stage.viewer->ShowGun(gun);
        }
    }
    state.SetItemsProcessed(state.iterations() * game::GunViewer::kGunCount);
}
BENCHMARK(BuildGunModel)->Unit(benchmark::kMillisecond);

}  // namespace
