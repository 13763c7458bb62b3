/*
 * Checks when component hooks run as objects are made, switched on and off, stepped through frames
 * and destroyed. Most tests attach a Recorder, which notes object and hook name in a journal, and
 * compare that journal after stepping the harness; a Hook component lets a test act in the middle
 * of an update. The rest cover delayed destruction in scaled time, trees built from templates, and
 * which classes get their update hooks called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "SceneHarness.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace {

using engine::GameObject;
using testsupport::Recorder;
using Journal = std::vector<std::string>;

// Runs an arbitrary action in its Update.
class Hook : public engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
    // Declared before the harness: tearing the scene down still notes OnDisable and OnDestroy in it.
    Journal journal;
    testsupport::SceneHarness harness;
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    harness.Frame();
    // Off and on again between two frames notes OnDisable and OnEnable at once, but brings back
    // neither Awake nor Start.
    object->SetActive(false);
    object->SetActive(true);
    harness.Frame();
    engine::Destroy(object);
    EXPECT_EQ(journal.back(), "a.LateUpdate") << "destruction waits for the end of the frame";
    harness.Frame();

    // Start appears only in the first frame. The third frame goes straight to OnDisable and
    // OnDestroy, because an object marked for destruction is not updated again.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectsWakeOnlyWhenFirstActivated) {
    Journal journal;
    testsupport::SceneHarness harness;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    auto* recorder = child->AddComponent<Recorder>(journal);
    harness.Frames(3);
    EXPECT_TRUE(journal.empty());

    // Switching the parent on wakes the child within this call, before any frame; Start still
    // waits for the next one.
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    harness.Frame();
    EXPECT_EQ(journal[2], "child.Start");

    // A disabled component wakes with its object but never starts or updates.
    journal.clear();
    recorder->SetEnabled(false);
    harness.Frame();
    // OnDisable was noted by SetEnabled itself; the frame after it added nothing.
    EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
}

TEST(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    Journal journal;
    testsupport::SceneHarness harness;
    GameObject* spawner = GameObject::Create("spawner");
    auto* hook = spawner->AddComponent<Hook>();
    hook->onUpdate = [&] {
        GameObject::Create("late")->AddComponent<Recorder>(journal);
        hook->onUpdate = nullptr;
    };
    harness.Frame();
    // Awake and OnEnable ran inside AddComponent. The frame already under way gave the newcomer
    // neither Start nor Update, and no LateUpdate either.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    harness.Frame();
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DestroyWhileIteratingIsDeferredAndSafeToRepeat) {
    Journal journal;
    testsupport::SceneHarness harness;
    GameObject* killer = GameObject::Create("killer");
    auto* hook = killer->AddComponent<Hook>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(journal);
    GameObject* child = GameObject::Create("child", victim);
    child->AddComponent<Recorder>(journal);
    // The raw pointers are no use once the objects are gone; these references can still be asked.
    engine::Ref<GameObject> victimRef = victim;
    engine::Ref<GameObject> childRef = child;
    harness.Frame();

    journal.clear();
    // The check for no victim.Update needs this to run before the victim's turn in the same frame;
    // the killer is created first. The killer marks itself too, while its own update is still
    // running.
    hook->onUpdate = [&] {
        engine::Destroy(victim);
        engine::Destroy(victim);
        engine::Destroy(killer);
        hook->onUpdate = nullptr;
    };
    harness.Frame();

    EXPECT_FALSE(victimRef) << "a destroyed object reads as gone";
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim.Update"), 0)
        << "an object marked for destruction gets no more updates";
    // Killer and victim were the only roots, so nothing may be left behind.
    EXPECT_TRUE(harness.Runtime().Roots().empty());
}

TEST(Lifecycle, DelayedDestroyUsesScaledTime) {
    testsupport::SceneHarness harness;
    engine::Ref<GameObject> object = GameObject::Create("debris");
    // The delay counts scaled seconds: 0.45 at full speed, then 1.0 at a scale of 0.001 adds only
    // 0.001, making 0.451. The last 0.1 at full speed brings it to 0.551, past the 0.5. In
    // unscaled time the object would have gone during the slowed second.
    engine::Destroy(object.Get(), 0.5f);
    harness.RunFor(0.45);
    EXPECT_TRUE(object);
    engine::Time::SetTimeScale(0.001f);
    harness.RunFor(1.0);
    EXPECT_TRUE(object) << "slowed time holds the debris";
    engine::Time::SetTimeScale(1.0f);
    harness.RunFor(0.1);
    EXPECT_FALSE(object);
}

// A child reads its parent's settings in Awake, which only works if the
// whole tree is built before anything wakes.
class ReadsParentInAwake : public engine::Component {
public:
    // Stays at -1 if Awake never runs, which cannot be mistaken for the layer the test sets.
    int seen = -1;

protected:
    // Needs an owner with a parent; on a root object there would be no layer to read.
    void Awake() override { seen = Owner().Parent()->Layer(); }
};

TEST(Lifecycle, TemplatesWakeOnceTheWholeTreeIsBuilt) {
    testsupport::SceneHarness harness;
    engine::Template panel("Panel", [](GameObject& root) {
        GameObject* child = GameObject::Create("child", &root);
        child->AddComponent<ReadsParentInAwake>();
        // Set after the child has its component. If Awake ran inside AddComponent, as it does for
        // an active object made directly, the child would read the layer before it became 5.
        root.SetLayer(5);
    });
    GameObject* holder = GameObject::Create("holder");
    // Both ways of instantiating build a separate tree under the holder, hence two children and
    // two different pointers.
    GameObject* first = panel.Instantiate(holder);
    GameObject* second = engine::Instantiate(panel, holder);

    EXPECT_EQ(first->Name(), "Panel");
    EXPECT_NE(first, second);
    EXPECT_EQ(holder->ChildCount(), 2);
    EXPECT_EQ(first->Find("child")->GetComponent<ReadsParentInAwake>()->seen, 5);
    // A template with no builder yields null and not an empty object.
    EXPECT_EQ(engine::Template{}.Instantiate(holder), nullptr);
}

// Components whose classes leave Update or LateUpdate as Component's empty ones are passed over each frame; every
// other way of having the hook must still be called.
class Counted : public engine::Component {
public:
    // Both counters sit in the shared base, so the table below can read them through one pointer
    // type whatever the class.
    int updates = 0;
    int lateUpdates = 0;
};
class OwnUpdate : public Counted {
protected:
    void Update() override { ++updates; }
};
// Declares no hook itself, so looking only at what the class itself declares would wrongly pass it
// over.
class InheritedUpdate : public OwnUpdate {};
class LateOnly : public Counted {
protected:
    void LateUpdate() override { ++lateUpdates; }
};
// A private override still replaces the virtual function, so access must not decide whether it is
// called.
class BothPrivately : public Counted {
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
class PublicUpdate : public Counted {
public:
    void Update() override { ++updates; }
};

TEST(Lifecycle, EveryClassWithAnUpdateOfItsOwnOrInheritedIsCalledEachFrame) {
    testsupport::SceneHarness harness;
    GameObject* object = GameObject::Create("a");
    // The numbers are the calls expected after three frames. A zero stands for a hook the class
    // leaves as Component's empty one.
    const struct {
        const char* what;
        Counted* component;
        int updates;
        int lateUpdates;
    } cases[] = {
        {"own Update", object->AddComponent<OwnUpdate>(), 3, 0},
        {"inherited Update", object->AddComponent<InheritedUpdate>(), 3, 0},
        {"LateUpdate only", object->AddComponent<LateOnly>(), 0, 3},
        {"private hooks", object->AddComponent<BothPrivately>(), 3, 3},
        {"public Update", object->AddComponent<PublicUpdate>(), 3, 0},
    };
    // The first frame both starts and updates a component, so three frames make three calls and
    // not two.
    harness.Frames(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.component->updates, c.updates);
        EXPECT_EQ(c.component->lateUpdates, c.lateUpdates);
    }
}

}  // namespace
