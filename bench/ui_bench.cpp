// The UI's per-frame work on a busy menu: 500 elements (50 panels of 9
// buttons, each an image) laid out from the canvas down and hit-tested at a
// pointer. Goal: at most 200 µs. The draw-list build of the same screen with
// a text label on every button is measured beside it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace {

// BuildMenu's arithmetic fits exactly ten columns by five rows of panels and three by three
// buttons. Higher counts would push anchors past 1, outside the parent's area.
constexpr int kPanels = 50;
constexpr int kButtonsPerPanel = 9;

void BuildMenu(bool withLabels) {
    engine::Canvas::SetScreenSize(1920, 1080);
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    for (int p = 0; p < kPanels; ++p) {
        auto* panel = engine::GameObject::Create("Panel", root);
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // The remainder gives the column and the integer division the row. Panel 23 is column 3,
        // row 2, so its anchors run from (0.3, 0.4) to (0.4, 0.6).
        rect->SetAnchors({(p % 10) / 10.0f, (p / 10) / 5.0f}, {(p % 10 + 1) / 10.0f, (p / 10 + 1) / 5.0f});
        // With the anchors apart, the size is relative to the area they span, so a negative delta
        // leaves a gap between neighbours.
        rect->SetSizeDelta({-8, -8});
        panel->AddComponent<engine::Image>();
        for (int b = 0; b < kButtonsPerPanel; ++b) {
            auto* object = engine::GameObject::Create("Button", panel);
            auto* layout = object->AddComponent<engine::RectTransform>();
            layout->SetAnchors({(b % 3) / 3.0f, (b / 3) / 3.0f}, {(b % 3 + 1) / 3.0f, (b / 3 + 1) / 3.0f});
            layout->SetSizeDelta({-4, -4});
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>();
            if (withLabels) {
                auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
                label->SetText(std::to_string(p * kButtonsPerPanel + b));
                label->SetFontSize(20);
                label->SetAlignment(engine::TextAnchor::MiddleCenter);
                // Keeps labels out of hit-testing, so a pointer over the number still finds the
                // button beneath.
                label->SetRaycastTarget(false);
            }
        }
    }
}

void LayoutAndHitTest500(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    BuildMenu(false);
    // A tick of zero length before the loop keeps the first frame's work out of the timing.
    runtime.Tick(0.0);
    float x = 0.0f;
    for (auto _ : state) {
        // Each pass tests another point: 37, 74 and so on to 1924, just past the screen's width,
        // then 0 again.
        x = x > 1900.0f ? 0.0f : x + 37.0f;
        benchmark::DoNotOptimize(engine::UiRaycaster::Raycast({x, 540.0f}));
    }
}
BENCHMARK(LayoutAndHitTest500)->Unit(benchmark::kMicrosecond);

void BuildDrawList500WithLabels(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    BuildMenu(true);
    runtime.Tick(0.0);
    engine::UiDrawList list;
    // One build ahead of the loop, so the timed builds work on a list that has already been filled
    // once.
    engine::CanvasRenderer::BuildDrawList(list);
    for (auto _ : state) {
        engine::CanvasRenderer::BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read after the loop, so both counts describe the last build.
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BuildDrawList500WithLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
