#include "game/shooting/GunMotion.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "game/art/GunModels.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::Ease;
using engine::Vector3;

// The pose a shot throws the gun into: back towards the shoulder and muzzle up (degrees about x).
const Vector3 kKickSlide{0.0f, 0.012f, -0.06f};
const Vector3 kKickTurn{-7.0f, 0.0f, 0.0f};
// Slow guns hit harder: the kick grows with the pause between shots, within these bounds.
constexpr float kLightKick = 0.45f;
constexpr float kHeavyKick = 1.4f;
constexpr float kKickPerSecond = 1.6f;
// The magazine change: brought in towards the middle, muzzle up and rolled over so the magazine well faces the
// player, in plain view above the lower edge.
const Vector3 kReloadSlide{-0.09f, 0.04f, -0.06f};
const Vector3 kReloadTurn{-15.0f, -12.0f, 32.0f};
// The gun sinks further while the magazine is swapped, then comes up with a jolt as the new one goes home.
const Vector3 kReloadSink{0.0f, -0.035f, 0.02f};
const Vector3 kReloadSlap{0.0f, 0.015f, 0.0f};
// Raised to aim, the gun comes this share of the way from where it is held to right under the line of sight:
// close enough to read as aiming, still from the side, and clear of the crosshair and what it is on.
constexpr float kRaiseShare = 0.55f;
constexpr float kSightDrop = 0.06f;
constexpr float kRaiseCloser = 0.04f;

struct Pose {
    Vector3 slide;
    Vector3 turn;
};

AnimationClip Hold(const Pose& pose) {
    AnimationClip clip;
    clip.Slide("", {{0.0f, pose.slide}}).Rotate("", {{0.0f, pose.turn}});
    return clip;
}

AnimationClip Move(const Pose& from, const Pose& to, float seconds) {
    AnimationClip clip;
    clip.Slide("", {{0.0f, from.slide}, {seconds, to.slide, Ease::InOutQuad}})
        .Rotate("", {{0.0f, from.turn}, {seconds, to.turn, Ease::InOutQuad}});
    return clip;
}

// A shot from `pose`: out fast, back slower, done before the next shot of a quick gun can follow.
AnimationClip Kick(const Pose& pose, float strength, float fireRate) {
    const float length = std::clamp(fireRate, 0.1f, 0.35f);
    const float peak = length * 0.2f;
    AnimationClip clip;
    clip.Slide("", {{0.0f, pose.slide},
                    {peak, pose.slide + kKickSlide * strength, Ease::OutQuad},
                    {length, pose.slide, Ease::InOutQuad}})
        .Rotate("", {{0.0f, pose.turn},
                     {peak, pose.turn + kKickTurn * strength, Ease::OutQuad},
                     {length, pose.turn, Ease::InOutQuad}});
    return clip;
}

// Down, a slow roll while the magazine comes out, the jolt of the new one going in, and back up, over exactly
// the reload time so the gun is ready when it looks ready.
AnimationClip Reload(float seconds) {
    const float t = std::max(seconds, 0.1f);
    const Vector3 lateRoll = kReloadTurn - Vector3{0.0f, 0.0f, 10.0f};
    AnimationClip clip;
    clip.Slide("", {{0.0f, Vector3::Zero()},
                    {t * 0.2f, kReloadSlide, Ease::OutQuad},
                    {t * 0.55f, kReloadSlide + kReloadSink, Ease::InOutQuad},
                    {t * 0.62f, kReloadSlide + kReloadSlap, Ease::OutQuad},
                    {t * 0.8f, kReloadSlide, Ease::InOutQuad},
                    {t, Vector3::Zero(), Ease::InOutQuad}})
        .Rotate("", {{0.0f, Vector3::Zero()},
                     {t * 0.2f, kReloadTurn, Ease::OutQuad},
                     {t * 0.8f, lateRoll, Ease::InOutQuad},
                     {t, Vector3::Zero(), Ease::InOutQuad}});
    return clip;
}

}  // namespace

engine::AnimatorController GunMotion(GunNames gun, const GunHandling& handling) {
    const GunModelInfo model = GunModel(gun);
    const Pose rest;
    const Vector3 underSight{-model.hold.x, -model.hold.y - model.muzzle.y - kSightDrop, -kRaiseCloser};
    const Pose raised{underSight * kRaiseShare, {0.5f, 1.5f, 0.0f}};
    const float strength = std::clamp(handling.fireRate * kKickPerSecond, kLightKick, kHeavyKick);
    // Aimed, the arms take up most of the kick.
    const float aimedStrength = strength * 0.5f;

    engine::AnimatorController controller;
    controller.AddTrigger("fire")
        .AddTrigger("reload")
        .AddTrigger("scope")
        .AddBool("Scoped")
        .AddState("Idle", Hold(rest))
        .AddState("Fire", Kick(rest, strength, handling.fireRate))
        .AddState("Reload", Reload(handling.reloadTime))
        .AddState("ScopeIn", Move(rest, raised, handling.scopeTime))
        .AddState("Scoped", Hold(raised))
        .AddState("ScopedFire", Kick(raised, aimedStrength, handling.fireRate))
        .AddState("ScopeOut", Move(raised, rest, handling.scopeTime))
        .AddAnyStateTransition("Reload", {AnimatorCondition::Trigger("reload")})
        .AddAnyStateTransition("ScopeIn", {AnimatorCondition::Trigger("scope"), AnimatorCondition::If("Scoped")})
        .AddAnyStateTransition("ScopeOut", {AnimatorCondition::Trigger("scope"), AnimatorCondition::IfNot("Scoped")})
        .AddAnyStateTransition("ScopedFire", {AnimatorCondition::Trigger("fire"), AnimatorCondition::If("Scoped")})
        .AddAnyStateTransition("Fire", {AnimatorCondition::Trigger("fire")})
        .AddTransition("Fire", "Idle", {}, true)
        .AddTransition("ScopedFire", "Scoped", {}, true)
        .AddTransition("ScopeIn", "Scoped", {}, true)
        .AddTransition("ScopeOut", "Idle", {}, true)
        .AddTransition("Reload", "Scoped", {AnimatorCondition::If("Scoped")}, true)
        .AddTransition("Reload", "Idle", {}, true);
    return controller;
}

}  // namespace game
