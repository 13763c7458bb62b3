/*
 * Checks that overlapping UI rectangles report enter and exit to both sides. Each element carries
 * a rect transform, a trigger and a recorder on one object under a shared canvas. Tests move or
 * deactivate an element, run frames so that overlaps are worked out again, and compare the
 * recorded strings in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RectTrigger2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::RectTrigger2D;

// Logs each callback with the other object's name, so one comparison covers the kind, the partner,
// the order and the number of events.
class TriggerRecorder : public engine::Component, public engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(RectTrigger2D& other) override { events.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit2D(RectTrigger2D& other) override { events.push_back("exit " + other.Owner().Name()); }
    std::vector<std::string> events;
};

class RectTriggerTest : public ::testing::Test {
protected:
    // The screen size is fixed before the canvas is made, so the layout does not depend on the
    // machine.
    RectTriggerTest() {
        engine::Canvas::SetScreenSize(1920, 1080);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        harness.Frame();
    }

    TriggerRecorder* Element(const char* name, engine::Vector2 position) {
        GameObject* object = GameObject::Create(name, canvas);
        // Elements are 100 by 100, so two of them overlap when their positions differ by less than
        // 100 on both axes.
        object->AddComponent<RectTransform>()->Place({0, 0}, position, {100, 100});
        object->AddComponent<RectTrigger2D>();
        return object->AddComponent<TriggerRecorder>();
    }

    static void MoveTo(TriggerRecorder* element, engine::Vector2 position) {
        element->Owner().GetComponent<RectTransform>()->SetAnchoredPosition(position);
    }

    testsupport::SceneHarness harness;
    GameObject* canvas = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(RectTriggerTest, BothSidesHearEachOverlapBeginAndEndOnce) {
    TriggerRecorder* icon = Element("icon", {500, 500});
    TriggerRecorder* slot = Element("slot", {800, 500});
    harness.Frame();
    EXPECT_TRUE(icon->events.empty());

    // Now 50 apart on x and 20 on y. The extra frames would show an enter that repeats while the
    // overlap lasts.
    MoveTo(icon, {750, 520});
    harness.Frames(3);
    EXPECT_EQ(icon->events, Events{"enter slot"});
    EXPECT_EQ(slot->events, Events{"enter icon"});

    MoveTo(icon, {100, 100});
    harness.Frames(3);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(icon->events, (Events{"enter slot", "exit slot"}));
    EXPECT_EQ(slot->events, (Events{"enter icon", "exit icon"}));
}

TEST_F(RectTriggerTest, DisablingOneSideEndsTheOverlapForTheOther) {
    TriggerRecorder* icon = Element("icon", {500, 500});
    TriggerRecorder* slot = Element("slot", {550, 550});
    harness.Frame();
    ASSERT_EQ(slot->events, Events{"enter icon"});

    // Neither rectangle moves; the exit must come from the deactivation alone.
    icon->Owner().SetActive(false);
    harness.Frames(2);
    EXPECT_EQ(slot->events, (Events{"enter icon", "exit icon"}));
}

}  // namespace
