/*
 * Runs an Animator on real scene objects and checks which state it is in and what that state's
 * clip does to the objects. A test sets parameters, then steps the harness, since the checks on
 * state and pose follow a frame that has taken the change in. The AnimatorTest cases share the
 * ScoreController graph; the last two tests build one-state controllers of their own for unscaled
 * time and for UI elements.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::Ease;
using engine::GameObject;
using engine::Vector3;

// A score label that pops on every point, a panel that slides in while
// "show" holds, and a colour flag driven by an integer.
AnimatorController ScoreController() {
    // Hidden is added first and is the state the animator starts in. Its single key at time 0
    // simply holds the panel 100 below its rest place.
    AnimatorController controller;
    controller.AddTrigger("UpdateScore").AddBool("show").AddInteger("mode");
    controller.AddState("Hidden", AnimationClip().Slide("", {{0.0f, {0, -100, 0}}}));
    controller.AddState("Shown", AnimationClip().Slide("", {{0.0f, {0, -100, 0}}, {0.5f, {0, 0, 0}}}));
    controller.AddState(
        "Pop",
        AnimationClip().Scale("Label", {{0.0f, Vector3::One()}, {0.1f, {1.5f, 1.5f, 1.5f}}, {0.2f, Vector3::One()}}));
    controller.AddState("Gold");
    controller.AddTransition("Hidden", "Shown", {AnimatorCondition::If("show")});
    controller.AddTransition("Shown", "Hidden", {AnimatorCondition::IfNot("show")});
    controller.AddAnyStateTransition("Pop", {AnimatorCondition::Trigger("UpdateScore")});
    // With no conditions and the last argument true, this transition waits for the Pop clip to
    // play out, 0.2 s, and then leads back to Shown.
    controller.AddTransition("Pop", "Shown", {}, true);
    controller.AddAnyStateTransition("Gold", {AnimatorCondition::Equals("mode", 2)});
    return controller;
}

// Puts the controller on a panel with a child called Label, the path the Pop clip scales. The
// harness is declared before the objects so that it exists when they are created, and panel comes
// before label because label is created as its child.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : panel(GameObject::Create("Panel")), label(GameObject::Create("Label", panel)) {
        // The offset from the origin shows that slides are relative: with a rest y of 50, the
        // offsets -100 and 0 put the panel at -50 and 50. It is placed before the animator gets
        // its controller.
        panel->GetTransform().SetLocalPosition({10, 50, 0});
        animator = panel->AddComponent<engine::Animator>();
        animator->SetController(ScoreController());
        // One frame lets the animator enter Hidden and apply its pose before a test looks.
        harness.Frame();
    }

    float Y() const { return panel->GetTransform().LocalPosition().y; }

    testsupport::SceneHarness harness;
    GameObject* panel;
    GameObject* label;
    engine::Animator* animator;
};

TEST_F(AnimatorTest, ABoolTogglesBetweenTwoStates) {
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(Y(), -50.0f) << "offsets are from where the builder put the panel";

    animator->SetBool("show", true);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Shown");
    harness.RunFor(0.25);
    // Halfway through the 0.5 s slide the offset is -50, so y is 50 - 50 = 0. The panel moves 200
    // units a second, so the tolerance of 2 allows 0.01 s of frame timing.
    EXPECT_NEAR(Y(), 0.0f, 2.0f);
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(Y(), 50.0f);

    animator->SetBool("show", false);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(Y(), -50.0f);
    // The slide keys have x = 0, which adds nothing to the rest x and leaves it at 10.
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().x, 10.0f);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsUsedUp) {
    animator->SetBool("show", true);
    harness.Frame();
    animator->SetTrigger("UpdateScore");
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Pop");
    harness.RunFor(0.1);
    // The label peaks at 1.5 at 0.1 s and changes by 5 a second around it, so 1.3 leaves 0.04 s of
    // slack.
    EXPECT_GT(label->GetTransform().LocalScale().x, 1.3f);
    // Together with the 0.1 s above this passes the end of the 0.2 s clip, so the exit transition
    // has fired.
    harness.RunFor(0.2);
    EXPECT_EQ(animator->CurrentState(), "Shown") << "the pop hands back once its clip has played";
    EXPECT_EQ(label->GetTransform().LocalScale(), Vector3::One());
    harness.RunFor(1.0);
    EXPECT_EQ(animator->CurrentState(), "Shown") << "a used trigger does not fire again";

    // Each point restarts the pop, even while it is still playing.
    animator->SetTrigger("UpdateScore");
    harness.RunFor(0.1);
    animator->SetTrigger("UpdateScore");
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Pop");
    // Had the second trigger been swallowed, the state time would be past 0.1 s. The state name
    // alone could not tell, as it is Pop either way.
    EXPECT_LT(animator->StateTime(), 0.02f);

    animator->ResetTrigger("UpdateScore");
    harness.RunFor(0.5);
    // A trigger set and reset before the next frame leaves nothing for the animator to act on.
    animator->SetTrigger("UpdateScore");
    animator->ResetTrigger("UpdateScore");
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Shown");
}

TEST_F(AnimatorTest, AnIntegerPicksItsState) {
    // No transition tests for 1, so the animator stays where it is.
    animator->SetInteger("mode", 1);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->SetInteger("mode", 2);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Gold");
    // Unlike a trigger, an integer keeps its value after the transition it caused.
    EXPECT_EQ(animator->GetInteger("mode"), 2);
}

// By default, going inactive resets the parameters as well as the state: "show" is false again
// afterwards, so it has to be set anew for the second half. With the state kept, both Shown and
// the bool survive the same off and on.
TEST_F(AnimatorTest, SwitchingOffReturnsToTheDefaultStateUnlessKept) {
    animator->SetBool("show", true);
    harness.RunFor(1.0);
    panel->SetActive(false);
    harness.Frame();
    panel->SetActive(true);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_FALSE(animator->GetBool("show"));
    EXPECT_FLOAT_EQ(Y(), -50.0f);

    animator->SetKeepStateOnDisable(true);
    animator->SetBool("show", true);
    harness.RunFor(1.0);
    panel->SetActive(false);
    harness.Frame();
    panel->SetActive(true);
    harness.Frame();
    EXPECT_EQ(animator->CurrentState(), "Shown");
    EXPECT_TRUE(animator->GetBool("show"));
}

// Names are case-sensitive and bound to a kind. "Show" does not exist and is logged once for two
// calls; "show" exists as a bool, so setting it as a trigger is reported too and leaves the bool
// false.
TEST_F(AnimatorTest, AMisspeltOrMistypedParameterIsReportedOnce) {
    engine::LogCapture log;
    animator->SetBool("Show", true);
    animator->SetBool("Show", true);
    animator->SetTrigger("show");
    EXPECT_EQ(log.Count("no bool parameter Show"), 1);
    EXPECT_TRUE(log.Contains("no trigger parameter show"));
    EXPECT_FALSE(animator->GetBool("show"));
}

TEST(AnimatorClock, UnscaledAnimatorsPlayWhileTheGameIsSlowed) {
    testsupport::SceneHarness harness;
    GameObject* scope = GameObject::Create("Scope");
    auto* animator = scope->AddComponent<engine::Animator>();
    AnimatorController controller;
    controller.AddState("Zoom", AnimationClip().Scale("", {{0.0f, Vector3::Zero()}, {0.5f, Vector3::One()}}));
    animator->SetController(std::move(controller));
    animator->SetUnscaledTime(true);
    engine::Time::SetTimeScale(0.001f);
    // At a scale of 0.001 these 0.6 s are 0.0006 s of game time, in which the 0.5 s zoom would
    // hardly have begun. Reaching full scale proves that real time drives it.
    harness.RunFor(0.6);
    EXPECT_EQ(scope->GetTransform().LocalScale(), Vector3::One());
}

// On UI objects the same kinds of track reach other properties: Alpha the CanvasGroup, Slide the
// anchored position and Tint the Image colour. The slide is again an offset from rest, 200 - 50 =
// 150 at the start, and the tint goes from yellow to white, so blue rises from 0 to 1.
TEST(AnimatorUi, ClipsDriveUiElementsThroughTheirOwnProperties) {
    testsupport::SceneHarness harness;
    GameObject* popup = GameObject::Create("Popup");
    auto* group = popup->AddComponent<engine::CanvasGroup>();
    engine::RectTransform::Of(*popup).SetAnchoredPosition({0, 200});
    GameObject* icon = GameObject::Create("Icon", popup);
    auto* image = icon->AddComponent<engine::Image>();
    auto* animator = popup->AddComponent<engine::Animator>();
    AnimatorController controller;
    controller.AddState("Open", AnimationClip()
                                    .Alpha("", {{0.0f, 0.0f}, {0.2f, 1.0f}})
                                    .Slide("", {{0.0f, {0, -50, 0}}, {0.2f, {0, 0, 0}}})
                                    .Scale("Icon", {{0.0f, Vector3::Zero()}, {0.2f, Vector3::One()}})
                                    .Tint("Icon", {{0.0f, engine::Color{1, 1, 0, 1}}, {0.2f, engine::Color::White()}}));
    animator->SetController(std::move(controller));
    harness.Frame();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(engine::RectTransform::Of(*popup).AnchoredPosition(), engine::Vector2(0, 150));
    EXPECT_EQ(engine::RectTransform::Of(*icon).LocalScale(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(image->GetColor().b, 0.0f);
    harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(engine::RectTransform::Of(*popup).AnchoredPosition(), engine::Vector2(0, 200));
    EXPECT_EQ(engine::RectTransform::Of(*icon).LocalScale(), engine::Vector2(1, 1));
    EXPECT_EQ(image->GetColor(), engine::Color::White());
}

}  // namespace
