/*
 * Lets an image fade by itself and samples its alpha half way, at the end and after a further
 * wait, to show that the fade runs at a steady pace and then stops.
 */
#include "game/effects/SelfAlphaDimmer.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

TEST(SelfAlphaDimmer, FadesAHundredthEveryStepUntilGoneThenStops) {
    testsupport::SceneHarness harness;
    harness.Frame();
    engine::GameObject* mark = engine::GameObject::Create("mark");
    auto* image = mark->AddComponent<engine::Image>();
    mark->AddComponent<game::SelfAlphaDimmer>();
    harness.Frame();
    harness.RunFor(2.5);  // 50 steps
    // 50 steps of 0.01 take the alpha from 1 to 0.5; the margin allows for being three steps off.
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.03f);
    harness.RunFor(2.6);  // about 100 steps in all
    const float gone = image->GetColor().a;
    // The last step may land slightly below zero, so the later check compares with this value
    // instead of 0.
    EXPECT_LE(gone, 0.0f);
    harness.RunFor(2.0);
    EXPECT_FLOAT_EQ(image->GetColor().a, gone) << "it stops once invisible";
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f) << "only the alpha changes";
}

}  // namespace
