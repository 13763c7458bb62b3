#include "game/effects/DialogueFadeIn.h"

#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"

namespace {

int finishedCount = 0;
void CountFinished() { ++finishedCount; }

// Each showing of the hint plays its beats once, ends the step once and hides the hint's box; shown again, it plays
// again, never twice over for one showing.
TEST(DialogueFadeIn, PlaysOncePerShowingAndHidesItsBox) {
    finishedCount = 0;
    testsupport::SceneHarness harness;
    harness.Frame();
    engine::GameObject* box = engine::GameObject::Create("hintBox");
    box->SetActive(false);
    engine::GameObject* hint = engine::GameObject::Create("hint", box);
    auto* fade = hint->AddComponent<game::DialogueFadeIn>();
    fade->animDuration = 0.25f;
    fade->finished.Add(&CountFinished);

    for (int showing = 1; showing <= 2; ++showing) {
        box->SetActive(true);
        harness.RunFor(0.5);
        EXPECT_TRUE(box->ActiveSelf()) << "still beating, showing " << showing;
        harness.RunFor(1.0);  // four beats of 0.25 s
        EXPECT_FALSE(box->ActiveSelf()) << "showing " << showing;
        EXPECT_EQ(finishedCount, showing);
    }
    harness.RunFor(2.0);
    EXPECT_EQ(finishedCount, 2);
}

}  // namespace
