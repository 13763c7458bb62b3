// Turning the pages of the gun panel: one press of its arrow, which hides the shown gun's model, shows the next
// one and refreshes its name, ratings, tabs and buttons, measured as CPU time headless on a fresh save with the
// shipped data and every menu panel built. GunPanelPage is the step alone; GunPanelPageShown adds the interface's
// draw list of the frame that shows it, where the changed texts are laid out again. Goal: ≤ 1 ms a step.
#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/menu/MainMenuControl.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The start screen takes 7.5 s of game time; a menu that has not come after a minute never will.
constexpr int kMaxStartFrames = 60 * 60;

game::MainMenuControl* RunUntilMenuIsSetUp(engine::Runtime& runtime) {
    for (int i = 0; i < kMaxStartFrames; ++i) {
        runtime.Tick(kFrame);
        game::MainMenuControl* control = game::InstanceOf<game::MainMenuControl>();
        if (control != nullptr && control->initSetupDone) {
            return control;
        }
    }
    return nullptr;
}

// Runs `step` once per iteration on the gun panel of a freshly started menu.
template <class Step>
void OnGunPanel(benchmark::State& state, Step step) {
    engine::Log::SetEcho(false);
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    engine::DataProblems problems;
    game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
    engine::Audio::Install(engine::CreateAudioDevice(true));
    {
        engine::Runtime runtime;
        game::SetUpGame(runtime.Scenes());
        runtime.Boot(0);
        game::MainMenuControl* control = RunUntilMenuIsSetUp(runtime);
        if (control == nullptr) {
            state.SkipWithError("the menu never opened");
        } else {
            control->onMainPlayBtn();
            runtime.Tick(kFrame);
            for (auto _ : state) {
                step(*control);
            }
            state.SetLabel("goal <= 1 ms of CPU");
        }
    }
    engine::Audio::Uninstall();
}
void GunPanelPage(benchmark::State& state) {
    OnGunPanel(state, [](game::MainMenuControl& control) { control.Gun_selection_arrows_right(); });
}
BENCHMARK(GunPanelPage)->Unit(benchmark::kMicrosecond);

void GunPanelPageShown(benchmark::State& state) {
    engine::UiDrawList ui;
    OnGunPanel(state, [&ui](game::MainMenuControl& control) {
        control.Gun_selection_arrows_right();
        ui.Clear();
        engine::CanvasRenderer::BuildDrawList(ui);
        benchmark::DoNotOptimize(ui);
    });
}
BENCHMARK(GunPanelPageShown)->Unit(benchmark::kMicrosecond);

}  // namespace
