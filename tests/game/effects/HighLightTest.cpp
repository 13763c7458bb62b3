/*
 * Taps the highlight keys and reads the result from the renderer's material: rim light and
 * emission change together and are restored together. The expected result of the first tap depends
 * on whether NDEBUG is defined for this test.
 */
#include "game/effects/HighLight.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"

namespace {

// G lights the model and D puts its look back in a debug build; a player's build leaves both keys alone.
TEST(HighLight, ItsKeysWorkInDebugBuildsOnly) {
    testsupport::SceneHarness harness;
    harness.Frame();
    engine::GameObject* part = engine::GameObject::Create("barrel");
    engine::Material plain;
    plain.color = {0.3f, 0.3f, 0.3f, 1.0f};
    auto* renderer = part->AddComponent<engine::MeshRenderer>(nullptr, plain);
    part->AddComponent<game::HighLight>();
    harness.Frame();
    // The press and the release each get a frame of their own, so the component has a frame in
    // which to see the key go down.
    auto tap = [&](engine::Key key) {
        engine::Input::FeedKey(key, true);
        harness.Frame();
        engine::Input::FeedKey(key, false);
        harness.Frame();
    };

    tap(engine::Key::G);
#ifdef NDEBUG
    EXPECT_FALSE(renderer->GetMaterial().rimLit);
    EXPECT_EQ(renderer->GetMaterial().emission, plain.emission);
#else
    EXPECT_TRUE(renderer->GetMaterial().rimLit);
    EXPECT_NE(renderer->GetMaterial().emission, plain.emission);
#endif
    // These checks hold in both builds: in debug the look has been put back, otherwise it never
    // changed.
    tap(engine::Key::D);
    EXPECT_FALSE(renderer->GetMaterial().rimLit);
    EXPECT_EQ(renderer->GetMaterial().emission, plain.emission);
}

}  // namespace
