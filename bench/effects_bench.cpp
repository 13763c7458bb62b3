// What the interface effects cost a menu frame: a panel of twelve toned buttons, each with a pulsing outline and a
// crossing flare, six twinkling sparkles, four shaded titles and a scrolling backdrop, ticked and turned into a draw
// list every frame, beside the same panel bare. The difference is the effects' share of the menu's 2 ms of CPU
// (menu_bench's MenuFrame measures the real menu, effects and all); they should add well under 100 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/draw/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/effects/loopbg.h"
#include "game/menu/MenuEffects.h"
#include "game/panels/level/PanelKit.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kButtons = 12;
constexpr int kTitles = 4;
constexpr engine::Vector2 kButtonSize{340.0f, 110.0f};

void BuildPanel(bool withEffects) {
    engine::Canvas::SetScreenSize(1920, 1080);
    auto* canvas = engine::GameObject::Create("Canvas");
    game::ui::AddCanvas(*canvas, 0);
    if (withEffects) {
        auto* backdrop = game::ui::AddStretched(*canvas, "Backdrop")->AddComponent<game::loopbg>();
        backdrop->SetRaycastTarget(false);
    }
    for (int t = 0; t < kTitles; ++t) {
        engine::Text* title = game::panel::AddTitle(*canvas, "TITLE " + std::to_string(t),
                                                    {-600.0f + 400.0f * static_cast<float>(t), 420.0f}, 360.0f, 72.0f);
        if (withEffects) {
            game::menueffects::ShadeTitle(*title);
        }
    }
    for (int b = 0; b < kButtons; ++b) {
        const engine::Vector2 position{-600.0f + 400.0f * static_cast<float>(b % 4),
                                       200.0f - 160.0f * static_cast<float>(b / 4)};
        engine::Button* button = game::panel::AddButton(*canvas, "Btn" + std::to_string(b), position, kButtonSize,
                                                        game::panel::Tone::Go, "PLAY");
        if (withEffects) {
            game::menueffects::AddPulsingOutline(button->Owner(), kButtonSize, 0.1f * static_cast<float>(b));
            game::menueffects::AddFlare(button->Owner(), kButtonSize, 0.2f * static_cast<float>(b));
        }
    }
    if (withEffects) {
        game::menueffects::AddSparkles(*canvas, {0.0f, -380.0f}, 120.0f);
    }
}

void PanelFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const bool withEffects = state.range(0) != 0;
    engine::Runtime runtime;
    BuildPanel(withEffects);
    engine::UiDrawList ui;
    for (int i = 0; i < 60; ++i) {
        runtime.Tick(kFrame);
    }
    for (auto _ : state) {
        runtime.Tick(kFrame);
        ui.Clear();
        engine::CanvasRenderer::BuildDrawList(ui);
        benchmark::DoNotOptimize(ui);
    }
    state.SetLabel(withEffects ? "with the effects" : "bare");
}
BENCHMARK(PanelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
