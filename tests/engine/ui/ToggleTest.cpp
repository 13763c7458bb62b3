/*
 * Drives three toggles in one ToggleGroup, both by simulated clicks and by SetIsOn, and compares
 * their on states as a list. The fixture builds the toggles with their checkmarks. A test that
 * needs the group's initial choice must run a frame with Idle first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

class ToggleGroupTest : public testing::Test {
protected:
    ToggleGroupTest() {
        group = scene.root->AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The boxes start at x = 100, 300 and 500 and measure 150 by 80. A click at (560, 130)
            // therefore lands in the third, which spans 500 to 650 and 100 to 180.
            engine::Image* box = scene.Box("Tab", {100.0f + 200.0f * i, 100}, {150, 80});
            auto* toggle = box->Owner().AddComponent<engine::Toggle>();
            auto* check = scene.Box("Check", {0, 0}, {20, 20}, &box->Owner());
            toggle->SetCheckmark(check);
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
    }

    std::vector<bool> States() const {
        std::vector<bool> on;
        for (auto* toggle : toggles) {
            on.push_back(toggle->IsOn());
        }
        return on;
    }

    uitest::UiScene scene;
    engine::ToggleGroup* group;
    std::vector<engine::Toggle*> toggles;
};

TEST_F(ToggleGroupTest, StartsWithOneOnAndKeepsOneOnAtATime) {
    scene.Idle();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(toggles[0]->Checkmark()->Enabled());
    scene.Click({560, 130});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(toggles[0]->Checkmark()->Enabled());
    // Clicking the one that is on cannot leave the group empty.
    scene.Click({560, 130});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsTheLastOneGoOff) {
    group->SetAllowSwitchOff(true);
    scene.Idle();
    // Once switching off is allowed, the group no longer turns one on by itself during the frame.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    toggles[1]->SetIsOn(true);
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, ReportsEachChangeOnceWithTheNewValue) {
    scene.Idle();
    struct Recorder : engine::Component {
        void On(bool value) { values.push_back(value); }
        std::vector<bool> values;
    };
    auto* first = scene.root->AddComponent<Recorder>();
    auto* second = scene.root->AddComponent<Recorder>();
    toggles[0]->onValueChanged.Add(first, &Recorder::On);
    toggles[1]->onValueChanged.Add(second, &Recorder::On);
    // The first toggle is on after Idle, so turning on the second makes the group switch it off
    // and report false. The repeated call changes nothing and must stay silent.
    toggles[1]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(first->values, (std::vector<bool>{false}));
    EXPECT_EQ(second->values, (std::vector<bool>{true}));
}

}  // namespace
