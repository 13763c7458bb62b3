/*
 * Runs the outline's pulse through a hide and a show of the parent button, and reads the animation
 * back from the outline's scale and the image's alpha. As the pulse advances the scale grows and
 * the alpha falls.
 */
#include "game/effects/ButtonOutlineAnimationScript.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The outline's endless pulse is tied to its button: hidden, it holds still; shown again, it carries on.
TEST(ButtonOutlineAnimationScript, ItsEndlessPulsePausesWithTheButtonAndResumes) {
    testsupport::SceneHarness harness;
    harness.Frame();
    engine::GameObject* button = engine::GameObject::Create("button");
    engine::GameObject* outline = engine::GameObject::Create("outline", button);
    auto* image = outline->AddComponent<engine::Image>();
    auto* pulse = outline->AddComponent<game::ButtonOutlineAnimationScript>();
    pulse->animDuration = 1.0f;
    pulse->scaleX = 2.0f;
    pulse->scaleY = 3.0f;
    auto scaleX = [&] { return engine::RectTransform::Of(*outline).LocalScale().x; };

    harness.RunFor(0.5);
    const float grown = scaleX();
    EXPECT_GT(grown, 1.2f);
    EXPECT_LT(image->GetColor().a, 0.8f);

    // Only the parent is switched off; the outline has to hold still because its ancestor is
    // inactive.
    button->SetActive(false);
    harness.RunFor(3.0);
    EXPECT_FLOAT_EQ(scaleX(), grown) << "paused while its button is hidden";

    button->SetActive(true);
    // 0.5 s before hiding plus 0.45 s now is 0.95 s of a 1 s pulse, so the scale is near its peak.
    // The 3 s spent hidden do not count.
    harness.RunFor(0.45);
    EXPECT_GT(scaleX(), grown) << "resumed where it stopped";
    // At 1.15 s the second pulse is only 0.15 s old: smaller than at 0.5 s and nearly opaque
    // again.
    harness.RunFor(0.2);
    EXPECT_LT(scaleX(), grown) << "and, being endless, started its next pulse";
    EXPECT_GT(image->GetColor().a, 0.5f);
}

}  // namespace
