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
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

using bench::Display;
using bench::SharedDisplay;

void BuildScene() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 2, -2});
    eye->AddComponent<engine::Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({40, 30, 0});
    sun->AddComponent<engine::Light>();

    const std::vector<engine::Vector2> bottleProfile = {
        {0.3f, 0.0f}, {0.32f, 0.8f}, {0.26f, 0.95f}, {0.1f, 1.1f}, {0.09f, 1.35f}};
    const std::shared_ptr<const engine::Mesh> meshes[] = {
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({0.8f, 0.8f, 0.8f})),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(0.4f)),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Lathe(bottleProfile)),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::RingDisc(0.5f, {Color::White(), Color::Black()})),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Cylinder(0.3f, 1.0f)),
    };
    // Twenty columns close enough for the nearer rows to fit the view too.
    for (int i = 0; i < 200; ++i) {
        GameObject* prop = GameObject::Create("Prop");
        prop->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 0.8f - 7.6f, static_cast<float>(i / 20 % 5) * 1.1f, 6.0f + (i / 100) * 4.0f});
        prop->GetTransform().SetEulerAngles({0, static_cast<float>(i * 17), 0});
        engine::Material material;
        material.color = Color::FromBytes(static_cast<std::uint8_t>(60 + i % 7 * 25), 120, 200);
        // Every tenth prop is glass, which sorts and blends.
        material.transparent = i % 10 == 0;
        if (material.transparent) {
            material.color.a = 0.4f;
        }
        prop->AddComponent<engine::MeshRenderer>(meshes[i % 5], material);
    }
}

void AddQuad(engine::UiDrawList& list, float x, float y, float w, float h, float u0, float v0, float u1, float v1) {
    const Color color = Color::White();
    const engine::UiVertex a{x, y, u0, v1, color}, b{x + w, y, u1, v1, color}, c{x + w, y + h, u1, v0, color},
        d{x, y + h, u0, v0, color};
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
}

struct Hud {
    engine::Bitmap atlas;
    std::vector<engine::Bitmap> images;
    engine::UiDrawList list;
};

void BuildHud(Hud& hud) {
    hud.atlas.Resize(512, 512);
    for (std::size_t i = 0; i < hud.atlas.rgba.size(); ++i) {
        hud.atlas.rgba[i] = static_cast<std::uint8_t>(i * 31 % 251);
    }
    // Text comes in runs of 20 glyphs, one command each, as labels would.
    for (int run = 0; run < 25; ++run) {
        engine::UiDrawCommand command{&hud.atlas, static_cast<int>(hud.list.vertices.size()), 0, false, {}};
        for (int glyph = 0; glyph < 20; ++glyph) {
            const float cell = static_cast<float>((run * 20 + glyph) % 64) / 8.0f;
            AddQuad(hud.list, 20.0f + glyph * 15.0f + (run % 4) * 320.0f, 40.0f + (run / 4) * 100.0f, 14, 20,
                    cell / 8.0f, 0.0f, cell / 8.0f + 1.0f / 64.0f, 1.0f / 8.0f);
        }
        command.vertexCount = static_cast<int>(hud.list.vertices.size()) - command.firstVertex;
        hud.list.commands.push_back(command);
    }
    hud.images.resize(50);
    for (int i = 0; i < 50; ++i) {
        hud.images[i].Resize(64, 64);
        std::fill(hud.images[i].rgba.begin(), hud.images[i].rgba.end(), static_cast<std::uint8_t>(100 + i));
        engine::UiDrawCommand command{&hud.images[i], static_cast<int>(hud.list.vertices.size()), 6, false, {}};
        AddQuad(hud.list, 20.0f + (i % 10) * 120.0f, 560.0f + (i / 10) * 30.0f, 96, 96, 0, 0, 1, 1);
        hud.list.commands.push_back(command);
    }
}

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
