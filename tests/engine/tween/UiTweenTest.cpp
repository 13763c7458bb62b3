/*
 * Runs four tweens side by side on a badge's position and scale, an image's alpha and a panel
 * group's alpha, and samples them through the widgets' own getters. The tweens are linear, so the
 * expected value at a moment is plain arithmetic. Nothing moves until the harness runs time
 * forward.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector2;

TEST(UiTween, ElementsMoveScaleAndFadeThroughTheirUiProperties) {
    testsupport::SceneHarness harness;
    harness.Frame();
    GameObject* badge = GameObject::Create("badge");
    auto& layout = engine::RectTransform::Of(*badge);
    layout.SetAnchoredPosition({100, 40});
    auto* image = badge->AddComponent<engine::Image>();
    auto* group = GameObject::Create("panel")->AddComponent<engine::CanvasGroup>();

    Tween::MoveAnchored(badge, {300, 40}, 1.0f).SetEase(Ease::Linear);
    Tween::Scale(badge, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(group, 0.25f, 1.0f).SetEase(Ease::Linear);
    // Halfway: x is 100 + 200 × 0.5 = 200, scale 1.5, and group alpha 1 - 0.75 × 0.5 = 0.625. The
    // tolerances leave room for frame steps: 4 units is 0.02 s of travel.
    harness.RunFor(0.5);
    EXPECT_NEAR(layout.AnchoredPosition().x, 200.0f, 4.0f);
    EXPECT_NEAR(layout.LocalScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(group->Alpha(), 0.625f, 0.02f);
    // Now 1.1 s in all, past the end, so the values must equal the targets exactly.
    harness.RunFor(0.6);
    EXPECT_EQ(layout.AnchoredPosition(), Vector2(300, 40));
    EXPECT_EQ(layout.LocalScale(), Vector2(2, 2));
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f) << "a fade leaves the colour alone";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);

    Tween::ColorTo(image, Color{1, 0, 0, 1}, 0.2f);
    harness.RunFor(0.3);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

}  // namespace
