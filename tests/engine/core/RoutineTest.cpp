/*
 * Exercises coroutines owned by a component: what they wait for, when they resume and what ends
 * them. The Waiter component's routines append a mark after each wait, and the tests step frames
 * through the harness and compare the marks. Starting a routine runs it up to its first wait
 * inside the StartCoroutine call, so marks can appear before any frame has passed.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;
using engine::Routine;

class Waiter : public engine::Component {
public:
    std::vector<std::string> marks;
    bool flag = false;

    Routine Scaled(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        marks.push_back("scaled");
    }
    Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        marks.push_back("real");
    }
    Routine Steps() {
        marks.push_back("begin");
        co_await engine::NextFrame{};
        marks.push_back("frame");
        co_await engine::WaitUntil{[this] { return flag; }};
        marks.push_back("until");
        // The outer routine stays suspended until the nested one finishes. The flag that ended the
        // wait above now holds the nested wait, so it must be cleared again to get past here.
        co_await Nested();
        marks.push_back("after nested");
    }
    Routine Nested() {
        co_await engine::WaitWhile{[this] { return flag; }};
        marks.push_back("nested");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            marks.push_back("tick");
        }
    }
    Routine StopsItself() {
        marks.push_back("once");
        // Called from inside the running routine, so its frame must survive the call: the body
        // still goes on to the next co_await and is just not resumed from there.
        StopAllCoroutines();
        co_await engine::NextFrame{};
        marks.push_back("never");
    }
};

TEST(Routines, RealtimeWaitsIgnoreTheTimeScaleScaledOnesDoNot) {
    testsupport::SceneHarness harness;
    harness.Frame();
    auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
    engine::Time::SetTimeScale(0.001f);
    waiter->StartCoroutine(waiter->Scaled(0.5f));
    waiter->StartCoroutine(waiter->Realtime(0.5f));
    harness.RunFor(0.55);
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"real"}));
    harness.RunFor(5.0);
    EXPECT_EQ(waiter->marks.size(), 1u) << "5 s at time scale 0.001 is 5 ms of game time";
    engine::Time::SetTimeScale(1.0f);
    // The scaled wait keeps what it has gathered: about 5.5 ms from the slow phase plus these 0.5
    // s carries it past its 0.5 s mark.
    harness.RunFor(0.5);
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, RunToTheFirstWaitThenFollowEachWait) {
    testsupport::SceneHarness harness;
    harness.Frame();
    auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Steps());
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"begin"})) << "a routine starts at once";
    harness.Frame();
    EXPECT_EQ(waiter->marks.back(), "frame");
    harness.Frames(5);
    EXPECT_EQ(waiter->marks.back(), "frame");
    waiter->flag = true;
    harness.Frame();
    EXPECT_EQ(waiter->marks.back(), "until");
    harness.Frames(3);
    waiter->flag = false;
    // One frame ends the nested wait and also resumes the outer routine, which then finishes, so
    // no routine is left active.
    harness.Frame();
    EXPECT_EQ(waiter->marks, (std::vector<std::string>{"begin", "frame", "until", "nested", "after nested"}));
    EXPECT_EQ(harness.Runtime().Routines().ActiveCount(), 0u);
}

TEST(Routines, EndWithDeactivationDestructionOrStop) {
    testsupport::SceneHarness harness;
    harness.Frame();
    GameObject* object = GameObject::Create("w");
    auto* waiter = object->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Forever());
    harness.Frames(2);
    object->SetActive(false);
    object->SetActive(true);
    harness.Frames(3);
    // Two frames gave two ticks; the three frames after reactivation add none.
    EXPECT_EQ(waiter->marks.size(), 2u) << "deactivation ends the routine for good";

    const engine::RoutineId id = waiter->StartCoroutine(waiter->Forever());
    harness.Frame();
    waiter->StopCoroutine(id);
    harness.Frames(2);
    EXPECT_EQ(waiter->marks.size(), 3u);

    waiter->StartCoroutine(waiter->StopsItself());
    harness.Frames(2);
    // The mark after the wait is missing after two frames, so the stop took effect.
    EXPECT_EQ(waiter->marks.back(), "once");

    object->SetActive(false);
    // Zero stands for no routine started, so it can't be a live id.
    EXPECT_EQ(waiter->StartCoroutine(waiter->Forever()), 0u) << "inactive objects cannot start routines";

    object->SetActive(true);
    waiter->StartCoroutine(waiter->Forever());
    engine::Destroy(object);
    harness.Frames(2);
    // The component is gone by now, so the count is read from the runtime.
    EXPECT_EQ(harness.Runtime().Routines().ActiveCount(), 0u);
}

}  // namespace
