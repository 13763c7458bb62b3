/*
 * Checks the number that sums up what a frame shows: equal for an unchanged scene, different as
 * soon as something visible changes. The fixture builds a camera, a crate and a small interface
 * list and runs one frame. Picture then reads their present state, so a change shows in the next
 * call without another frame.
 */
#include "engine/render/FramePicture.h"

#include <gtest/gtest.h>

#include <memory>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/draw/UiDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::GameObject;

class FramePictureTest : public ::testing::Test {
protected:
    FramePictureTest() {
        GameObject::Create("Eye")->AddComponent<engine::Camera>();
        crate = GameObject::Create("Crate");
        crate->AddComponent<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f})), engine::Material{});
        ui.vertices.push_back({10.0f, 10.0f, 0.0f, 0.0f, engine::Color::White()});
        ui.commands.push_back({nullptr, 0, 1, false, {}});
        harness.Frame();
    }
    std::uint64_t Picture() { return engine::FramePicture(harness.Runtime(), ui); }

    // Members are ready before the constructor body runs, so the harness is up when the first
    // object is created.
    testsupport::SceneHarness harness;
    GameObject* crate = nullptr;
    engine::UiDrawList ui;
};

TEST_F(FramePictureTest, TheSameSceneGivesTheSameSumAndAnythingSeenThatMovesChangesIt) {
    const std::uint64_t still = Picture();
    EXPECT_EQ(Picture(), still);

    crate->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    const std::uint64_t moved = Picture();
    EXPECT_NE(moved, still) << "a mesh moved";

    ui.vertices.front().color = engine::Color::Black();
    EXPECT_NE(Picture(), moved) << "the interface changed colour";
    ui.vertices.front().color = engine::Color::White();
    // Restoring the colour restores the sum, so with no particles alive it depends on the content
    // and not on how often it was changed.
    EXPECT_EQ(Picture(), moved);

    crate->SetActive(false);
    EXPECT_NE(Picture(), moved) << "a mesh went out of sight";
}

TEST_F(FramePictureTest, LiveParticlesMakeEveryFrameNew) {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    harness.Frame();
    engine::ParticleBurst burst;
    burst.count = 4;
    sparks->Emit(burst, {0.0f, 0.0f, 0.0f});
    const std::uint64_t first = Picture();
    // No frame passes between the two calls; the live particles alone make the sums differ.
    EXPECT_NE(Picture(), first);
}

}  // namespace
