/*
 * Checks how an event keeps its handlers: they run in the order added, a removal takes out one
 * matching registration, changes made during a raise show from the next one, and a destroyed
 * receiver drops out. Handlers note their calls in a list or counter that the test then compares.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace {

using Calls = std::vector<std::string>;

struct Listener {
    std::string name;
    Calls* calls;
    void OnScore(int score) { calls->push_back(name + ":" + std::to_string(score)); }
    void OnOther(int score) { calls->push_back(name + " other:" + std::to_string(score)); }
};

// A plain function has no receiver to carry the list, so a test must point this at its own list
// before FreeHandler can run.
Calls* freeCalls = nullptr;
void FreeHandler(int score) { freeCalls->push_back("free:" + std::to_string(score)); }

TEST(Events, HandlersRunInOrderAndRemoveMatchesItsAdd) {
    Calls calls;
    freeCalls = &calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    engine::Event<int> scored;
    scored.Raise(0);  // nobody listens: nothing happens

    scored.Add(&a, &Listener::OnScore);
    scored.Add(&b, &Listener::OnScore);
    scored.Add(&a, &Listener::OnOther);
    scored.Add(&FreeHandler);
    scored.Add(&a, &Listener::OnScore);
    scored.Raise(1);
    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a other:1", "free:1", "a:1"}));

    calls.clear();
    scored.Remove(&a, &Listener::OnScore);  // the later duplicate goes first
    scored.Remove(&b, &Listener::OnOther);  // never added: nothing happens
    scored.Remove(&FreeHandler);
    scored.Raise(2);
    // Of the five registrations the fifth and fourth are gone. Had the first a.OnScore been taken
    // instead, this would read b:2, a other:2, a:2.
    EXPECT_EQ(calls, (Calls{"a:2", "b:2", "a other:2"}));
}

struct SelfRemover {
    engine::Event<int>* event;
    int calls = 0;
    void Handle(int) {
        ++calls;
        // Removes the handler while the raise that called it is still under way.
        event->Remove(this, &SelfRemover::Handle);
    }
};

TEST(Events, ChangesDuringARaiseApplyFromTheNextRaise) {
    engine::Event<int> event;
    SelfRemover remover{&event};
    event.Add(&remover, &SelfRemover::Handle);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_FALSE(event.HasHandlers());
}

class Panel : public engine::Component {
public:
    int* calls = nullptr;
    void OnShow() { ++*calls; }
};

TEST(Events, DestroyedReceiversAreNeverCalled) {
    testsupport::SceneHarness harness;
    int calls = 0;
    engine::Event<> show;
    auto* object = engine::GameObject::Create("panel");
    auto* panel = object->AddComponent<Panel>();
    panel->calls = &calls;
    show.Add(panel, &Panel::OnShow);
    show.Raise();
    engine::Destroy(object);
    // Destroy only marks the object; the frame carries it out, so the second raise comes after the
    // panel is gone.
    harness.Frame();
    show.Raise();
    EXPECT_EQ(calls, 1);
    // The registration went with its receiver, without a Remove.
    EXPECT_FALSE(show.HasHandlers());
}

}  // namespace
