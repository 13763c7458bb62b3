/*
 * Runs tweens in a small test world and compares positions, callbacks and handles after set
 * stretches of time. A tween is started on an object or component, configured by chained calls,
 * and then advanced by the harness's frames. The tests cover time scale, delay, loops, pausing,
 * killing, destruction and scene loads. Most use linear easing, so an expected position is simply
 * the elapsed share of the way.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;

// A fresh world already past its first (zero-length) frame, with one object at the origin.
class TweenTest : public ::testing::Test {
protected:
    // The harness is declared before object and so is built first, which gives Create a world to
    // put the crate in.
    TweenTest() : object(GameObject::Create("crate")) { harness.Frame(); }

    float X() const { return object->GetTransform().LocalPosition().x; }

    testsupport::SceneHarness harness;
    GameObject* object;
};

TEST_F(TweenTest, ScaledTweensCrawlInSlowMotionWhileRealTimeOnesDoNot) {
    GameObject* menu = GameObject::Create("menu");
    Tween::MoveLocal(object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::MoveLocal(menu, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0.001f);
    harness.RunFor(0.5);
    EXPECT_NEAR(menu->GetTransform().LocalPosition().x, 5.0f, 0.2f);
    // 0.5 + 0.6 = 1.1 s is past the one-second length, so the real-time tween rests exactly on its
    // end.
    harness.RunFor(0.6);
    EXPECT_FLOAT_EQ(menu->GetTransform().LocalPosition().x, 10.0f);
    EXPECT_LT(X(), 0.02f) << "one second at 0.001 is a millisecond of game time";
    EXPECT_TRUE(Tween::IsTweening(object));
    EXPECT_FALSE(Tween::IsTweening(menu));
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenBegins) {
    Tween::MoveLocal(object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    harness.RunFor(0.25);
    // Moved by something else during the delay: the tween starts from here.
    object->GetTransform().SetLocalPosition({4, 0, 0});
    // 0.25 + 0.2 = 0.45 s, still short of the 0.5 s delay.
    harness.RunFor(0.2);
    EXPECT_FLOAT_EQ(X(), 4.0f) << "still waiting";
    harness.RunFor(0.55);
    // One second in, the tween has run for half its length: 4 + (10 - 4) / 2 = 7. A start value
    // read at creation would have given 5.
    EXPECT_NEAR(X(), 7.0f, 0.15f);
    harness.RunFor(0.6);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float earlyInSecondLoop;
        float end;
    };
    // After 0.6 s the second 0.5 s loop is a fifth done: Restart is at 2, Yoyo is on its way back
    // at 10 - 2 = 8, and Incremental goes on from 10 to 12. A Yoyo ends at its start after an even
    // number of loops and at its target after an odd one.
    const Case cases[] = {
        {2, LoopType::Restart, 2.0f, 10.0f},
        {2, LoopType::Yoyo, 8.0f, 0.0f},
        {3, LoopType::Yoyo, 8.0f, 10.0f},
        {2, LoopType::Incremental, 12.0f, 20.0f},
    };
    for (const Case& c : cases) {
        object->GetTransform().SetLocalPosition(Vector3::Zero());
        int completions = 0;
        Tween::MoveLocal(object, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        harness.RunFor(0.6);
        EXPECT_NEAR(X(), c.earlyInSecondLoop, 0.4f) << c.loops << " loops, type " << static_cast<int>(c.type);
        // 1.8 s in all covers even the three-loop case, which needs 1.5 s.
        harness.RunFor(1.2);
        EXPECT_FLOAT_EQ(X(), c.end) << c.loops << " loops, type " << static_cast<int>(c.type);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tween::IsTweening(object));
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndNeverCompletes) {
    bool completed = false;
    int steps = 0;
    Tween::Scale(object, 2.0f, 0.25f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { completed = true; })
        .OnStepComplete([&] { ++steps; });
    harness.RunFor(2.1);
    EXPECT_FALSE(completed);
    // 2.1 / 0.25 = 8.4, so eight passes have ended and the ninth is under way.
    EXPECT_EQ(steps, 8);
    EXPECT_TRUE(Tween::IsTweening(object));
    // Kill returns how many tweens it ended.
    EXPECT_EQ(Tween::Kill(object), 1);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, ATweenOnItsWayToAnEndAsksForEveryFrameAndDecorationDoesNot) {
    // Taking the demand also clears it, so this throws away whatever was asked for before the
    // test's own tweens.
    engine::FrameDemand::TakeFullRate();
    Tween::Scale(object, 2.0f, 0.25f).SetLoops(-1, LoopType::Yoyo);
    Tween::MoveLocal(object, {0, 1, 0}, 0.5f).AsDecoration();
    Tween::DelayedCall(object, 0.5f, [] {});
    harness.Frame();
    EXPECT_FALSE(engine::FrameDemand::TakeFullRate()) << "an endless loop, a decoration and a wait may go slower";
    Tween::MoveLocal(object, {1, 0, 0}, 0.5f);
    harness.Frame();
    EXPECT_TRUE(engine::FrameDemand::TakeFullRate());
    harness.RunFor(0.6);
    // The frames in which the move was still running asked for full rate; that has to be cleared
    // before one quiet frame is measured.
    engine::FrameDemand::TakeFullRate();
    harness.Frame();
    EXPECT_FALSE(engine::FrameDemand::TakeFullRate()) << "once it has ended";
}

TEST_F(TweenTest, PausesWhileItsObjectIsInactiveAndResumes) {
    GameObject* child = GameObject::Create("child", object);
    Tween::MoveLocal(child, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    harness.RunFor(0.5);
    object->SetActive(false);  // the parent: the child is inactive in the hierarchy
    harness.RunFor(2.0);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 5.0f, 0.2f);
    object->SetActive(true);
    // The two inactive seconds do not count: 0.5 + 0.25 s of active time gives 7.5.
    harness.RunFor(0.25);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 7.5f, 0.2f);
}

TEST_F(TweenTest, DestroyingTheObjectKillsItsTweensWithoutCallingBack) {
    bool called = false;
    Tween::MoveLocal(object, {10, 0, 0}, 0.5f).OnComplete([&] { called = true; });
    auto delayed = Tween::DelayedCall(object, 0.3f, [&] { called = true; });
    // Destruction comes before either callback is due at 0.3 s and 0.5 s, and the second that
    // follows passes both times.
    harness.RunFor(0.2);
    engine::Destroy(object);
    harness.RunFor(1.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(delayed.IsActive());
    delayed.SetDelay(1.0f).Kill(true);  // a stale handle is harmless
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, DestroyingALinkedComponentEndsOnlyItsTweens) {
    struct Glow : engine::Component {
        float alpha = 1.0f;
    };
    auto* glow = object->AddComponent<Glow>();
    // Both functions reach into the component through a plain pointer, so the fade must not run on
    // after the component is destroyed.
    auto fade = Tween::Fade(
        glow, [glow] { return glow->alpha; }, [glow](float a) { glow->alpha = a; }, 0.0f, 1.0f);
    Tween::MoveLocal(object, {10, 0, 0}, 1.0f);
    harness.RunFor(0.3);
    engine::Destroy(glow);
    harness.RunFor(0.1);
    EXPECT_FALSE(fade.IsActive());
    // The move belongs to the object itself, so losing one of its components leaves it running.
    EXPECT_TRUE(Tween::IsTweening(object));
}

TEST_F(TweenTest, KillCanCompleteAndThenCallsBackOnce) {
    int completions = 0;
    Tween::MoveLocal(object, {10, 0, 0}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    harness.RunFor(0.5);
    // The tween is still in its 5 s delay, yet completing it puts the object at the target at
    // once.
    EXPECT_EQ(Tween::Kill(object, true), 1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completions, 1);
    // Goes past the 6 s at which the tween would have ended by itself, to catch a second callback.
    harness.RunFor(6.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RelativeTweensAndFullTurns) {
    object->GetTransform().SetLocalPosition({3, 0, 0});
    Tween::MoveLocal(object, {2, 1, 0}, 0.5f).SetRelative();
    GameObject* wheel = GameObject::Create("wheel");
    int turnsSeen = 0;
    float lastZ = 0.0f;
    Tween::RotateLocalBy(wheel, {0, 0, 720}, 1.0f).SetEase(Ease::Linear);
    for (int frame = 0; frame < 70; ++frame) {
        harness.Frame();
        const float z = wheel->GetTransform().LocalEulerAngles().z;
        // The angle moves a little per frame, so a jump of more than 180 means it wrapped.
        // Counting wraps is needed because a wheel after 720 degrees looks the same as one that
        // never turned.
        if (z < lastZ - 180.0f || z > lastZ + 180.0f) {
            ++turnsSeen;  // wrapped past ±180
        }
        lastZ = z;
    }
    // The target is an offset from where the object stood: 3 + 2 = 5 and 0 + 1 = 1.
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(5, 1, 0));
    EXPECT_EQ(turnsSeen, 2) << "720 degrees is two turns, not none";
}

TEST_F(TweenTest, TweensGoOnAcrossSceneLoadsWhileTheirObjectsLive) {
    harness.Runtime().Scenes().Register(0, "First", [] {});
    harness.Runtime().Scenes().Register(1, "Second", [] {});
    harness.Boot(0);
    // Created after the boot, so it belongs to the first scene and goes away with it, while the
    // other object is marked to stay.
    GameObject* sceneObject = GameObject::Create("scenery");
    GameObject* kept = GameObject::Create("music");
    engine::DontDestroyOnLoad(kept);
    bool sceneTweenCalledBack = false;
    Tween::MoveLocal(sceneObject, {1, 0, 0}, 1.0f).OnComplete([&] { sceneTweenCalledBack = true; });
    Tween::MoveLocal(kept, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    harness.RunFor(0.5);
    engine::LoadScene(1);
    // 0.5 + 0.6 = 1.1 s, so both tweens would have ended by now if the load had not removed one of
    // the objects.
    harness.RunFor(0.6);
    EXPECT_FLOAT_EQ(kept->GetTransform().LocalPosition().x, 10.0f);
    EXPECT_FALSE(sceneTweenCalledBack);
    Tween::MoveLocal(kept, {0, 0, 0}, 0.1f);
    harness.RunFor(0.2);
    EXPECT_FLOAT_EQ(kept->GetTransform().LocalPosition().x, 0.0f) << "new tweens still run after the load";
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
    // The second tween is added to the same object while the first is just completing; both take
    // 0.4 s together, within the 0.6 s run.
    Tween::MoveLocal(object, {1, 0, 0}, 0.2f).OnComplete([this] { Tween::MoveLocal(object, {1, 5, 0}, 0.2f); });
    harness.RunFor(0.6);
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(1, 5, 0));
}

}  // namespace
