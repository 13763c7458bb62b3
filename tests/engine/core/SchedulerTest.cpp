/*
 * Checks delayed and repeating calls that find a component's method by its name. Counter binds two
 * names in its constructor, and the tests schedule them, advance time through the harness and
 * compare how often each ran. A name has to be bound before its call falls due, or the call is
 * only logged as unknown.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using engine::GameObject;

class Counter : public engine::Component {
public:
    Counter() {
        BindMethod("Tick", &Counter::Tick);
        BindMethod("Other", &Counter::Other);
    }
    int ticks = 0;
    int others = 0;

    void Tick() { ++ticks; }
    void Other() { ++others; }
};

TEST(DelayedCalls, FireOnInactiveObjectsAndEndWithTheComponent) {
    testsupport::SceneHarness harness;
    GameObject* object = GameObject::Create("timer");
    auto* counter = object->AddComponent<Counter>();
    counter->Invoke("Tick", 0.5f);
    object->SetActive(false);
    // 0.45 s stops short of the 0.5 s delay; the next 0.1 s crosses it.
    harness.RunFor(0.45);
    EXPECT_EQ(counter->ticks, 0);
    EXPECT_TRUE(counter->IsInvoking("Tick"));
    harness.RunFor(0.1);
    EXPECT_EQ(counter->ticks, 1) << "an inactive object still receives its delayed call";
    EXPECT_FALSE(counter->IsInvoking("Tick"));

    counter->InvokeRepeating("Tick", 0.0f, 0.1f);
    engine::Destroy(object);
    harness.RunFor(1.0);
    // The repeating call would never end by itself, so an empty queue shows that destroying the
    // object removed it.
    EXPECT_EQ(harness.Runtime().Invokes().PendingCount(), 0u);
}

TEST(DelayedCalls, RepeatingCallsCatchUpAndCancelByName) {
    testsupport::SceneHarness harness;
    harness.Frame();
    auto* counter = GameObject::Create("bar")->AddComponent<Counter>();
    // A 10 ms rate is faster than the frame: the bar must still grow at its
    // rate, not at the frame rate.
    counter->InvokeRepeating("Tick", 0.0f, 0.01f);
    counter->InvokeRepeating("Other", 0.25f, 0.25f);
    harness.RunFor(1.0);
    // Calls at 0, 0.01 and so on up to 1.00 make 101; the margin of one covers whether the last
    // falls inside the run.
    EXPECT_NEAR(counter->ticks, 101, 1);
    // Due at 0.25, 0.5, 0.75 and 1.0 s.
    EXPECT_EQ(counter->others, 4);

    counter->CancelInvoke("Tick");
    const int ticks = counter->ticks;
    harness.RunFor(0.5);
    EXPECT_EQ(counter->ticks, ticks);
    EXPECT_TRUE(counter->IsInvoking("Other"));
    // Without a name, the repeating calls still left are cancelled too.
    counter->CancelInvoke();
    EXPECT_FALSE(counter->IsInvoking("Other"));
}

TEST(DelayedCalls, FollowScaledTimeAndReportUnknownNames) {
    testsupport::SceneHarness harness;
    engine::LogCapture log;
    auto* counter = GameObject::Create("slow")->AddComponent<Counter>();
    engine::Time::SetTimeScale(0.0f);
    counter->Invoke("Tick", 0.1f);
    counter->Invoke("Missing", 0.0f);
    harness.RunFor(2.0);
    EXPECT_EQ(counter->ticks, 0) << "paused time holds delayed calls";
    EXPECT_TRUE(log.Contains("no method Missing"));
    engine::Time::SetTimeScale(1.0f);
    harness.RunFor(0.2);
    EXPECT_EQ(counter->ticks, 1);
}

}  // namespace
