/*
 * Builds three animation controllers in code and fits each to an object the caller passes in. A
 * function fills its clips and its controller as locals, then moves them into Attach, which adds
 * the Animator and returns it. Nothing is set in motion here: the caller does that by setting the
 * trigger or flag, whose name must match the string used below.
 */
#include "game/panels/HudAnimations.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace game::hud {

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::Ease;
using engine::Vector3;

engine::Animator* Attach(engine::GameObject& object, AnimatorController controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    // The play screen keeps moving while the follow camera slows the world down.
    animator->SetUnscaledTime(true);
    return animator;
}

}  // namespace

engine::Animator* AddCounterPop(engine::GameObject& counter) {
    AnimationClip pop;
    // Starts and ends at full size, so a finished pop leaves the counter as it was; the peak of
    // 1.18 comes at 0.08 s.
    pop.Scale(
        "",
        {{0.0f, Vector3::One()}, {0.08f, {1.18f, 1.18f, 1.0f}, Ease::OutQuad}, {0.25f, Vector3::One(), Ease::OutBack}});
    AnimatorController controller;
    controller.AddTrigger("UpdateScore")
        .AddState("Idle")
        .AddState("Pop", std::move(pop))
        .AddAnyStateTransition("Pop", {AnimatorCondition::Trigger("UpdateScore")})
        .AddTransition("Pop", "Idle", {}, true);
    return Attach(counter, std::move(controller));
}

engine::Animator* AddScoreBubble(engine::GameObject& bubble) {
    AnimationClip hidden;
    hidden.Alpha("", {{0.0f, 0.0f}});
    AnimationClip show;
    // Springs to full size by 0.2 s and holds still until then, rises 60 units by 1.1 s, and
    // starts to fade at 0.7 s, so the score stays fully opaque for the first 0.7 s.
    show.Scale("", {{0.0f, {0.3f, 0.3f, 1.0f}}, {0.2f, Vector3::One(), Ease::OutBack}})
        .Slide("", {{0.0f, Vector3::Zero()}, {0.2f, Vector3::Zero()}, {1.1f, {0.0f, 60.0f, 0.0f}, Ease::OutQuad}})
        .Alpha("", {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.1f, 0.0f, Ease::InQuad}});
    AnimatorController controller;
    controller.AddTrigger("show")
        .AddState("Hidden", std::move(hidden))
        .AddState("Show", std::move(show))
        .AddAnyStateTransition("Show", {AnimatorCondition::Trigger("show")})
        .AddTransition("Show", "Hidden", {}, true);
    return Attach(bubble, std::move(controller));
}

engine::Animator* AddTitleSlide(engine::GameObject& title) {
    AnimationClip away;
    away.Slide("", {{0.0f, {0.0f, 160.0f, 0.0f}}}).Alpha("", {{0.0f, 0.0f}});
    AnimationClip in;
    in.Slide("", {{0.0f, {0.0f, 160.0f, 0.0f}}, {0.45f, Vector3::Zero(), Ease::OutBack}})
        .Alpha("", {{0.0f, 0.0f}, {0.3f, 1.0f}});
    AnimatorController controller;
    // A flag instead of a trigger, so the title stays in until the flag is cleared. Away holds the
    // pose that In starts from, 160 units up with zero alpha.
    controller.AddBool("show")
        .AddState("Away", std::move(away))
        .AddState("In", std::move(in))
        .AddTransition("Away", "In", {AnimatorCondition::If("show")})
        .AddTransition("In", "Away", {AnimatorCondition::IfNot("show")});
    return Attach(title, std::move(controller));
}

}  // namespace game::hud
