#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/UiDrawList.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace bench {

// The busy frame that the rendering benchmarks draw: 200 lit meshes, all in
// view (some of them glass), 500 glyphs of text from one atlas and 50 images
// with their own textures. One builder, so that another engine racing ours
// is handed exactly the same meshes, materials and interface.
inline void BuildScene() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 2, -2});
    eye->AddComponent<engine::Camera>();
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({40, 30, 0});
    sun->AddComponent<engine::Light>();

    const std::vector<engine::Vector2> bottleProfile = {
        {0.3f, 0.0f}, {0.32f, 0.8f}, {0.26f, 0.95f}, {0.1f, 1.1f}, {0.09f, 1.35f}};
    const std::shared_ptr<const engine::Mesh> meshes[] = {
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({0.8f, 0.8f, 0.8f})),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(0.4f)),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Lathe(bottleProfile)),
        std::make_shared<engine::Mesh>(
            engine::MeshBuilder::RingDisc(0.5f, {engine::Color::White(), engine::Color::Black()})),
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Cylinder(0.3f, 1.0f)),
    };
    // Twenty columns close enough for the nearer rows to fit the view too.
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* prop = engine::GameObject::Create("Prop");
        prop->GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 0.8f - 7.6f, static_cast<float>(i / 20 % 5) * 1.1f, 6.0f + (i / 100) * 4.0f});
        prop->GetTransform().SetEulerAngles({0, static_cast<float>(i * 17), 0});
        engine::Material material;
        material.color = engine::Color::FromBytes(static_cast<std::uint8_t>(60 + i % 7 * 25), 120, 200);
        // Every tenth prop is glass, which sorts and blends.
        material.transparent = i % 10 == 0;
        if (material.transparent) {
            material.color.a = 0.4f;
        }
        prop->AddComponent<engine::MeshRenderer>(meshes[i % 5], material);
    }
}

inline void AddQuad(engine::UiDrawList& list, float x, float y, float w, float h, float u0, float v0, float u1,
                    float v1) {
    const engine::Color color = engine::Color::White();
    const engine::UiVertex a{x, y, u0, v1, color}, b{x + w, y, u1, v1, color}, c{x + w, y + h, u1, v0, color},
        d{x, y + h, u0, v0, color};
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
}

struct Hud {
    engine::Bitmap atlas;
    std::vector<engine::Bitmap> images;
    engine::UiDrawList list;
};

inline void BuildHud(Hud& hud) {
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

}  // namespace bench
