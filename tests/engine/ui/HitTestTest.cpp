/*
 * Asks which object a ray at a given point hits, while tests change the graphics, groups, masks
 * and canvas order around it. The fixture's overlapping panels make a point have several
 * candidates, so switching one off shows which comes next. Most tests raycast directly; the last
 * one goes through the event system and the mouse position.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using engine::GameObject;
using engine::UiRaycaster;
using engine::Vector2;

// Yields null when no graphic takes the ray.
GameObject* HitAt(Vector2 at) { return UiRaycaster::Raycast(at).object; }

// Two overlapping panels, the later one in front, each with a button-sized child.
class HitTest : public testing::Test {
protected:
    HitTest() {
        // Back spans 100 to 500 on both axes, Front 300 to 700, and the child 350 to 450 because
        // its position counts from Front's corner. The point (400, 400) is therefore under all
        // three.
        back = scene.Box("Back", {100, 100}, {400, 400});
        front = scene.Box("Front", {300, 300}, {400, 400});
        frontChild = scene.Box("FrontChild", {50, 50}, {100, 100}, &front->Owner());
    }

    uitest::UiScene scene;
    engine::Image* back;
    engine::Image* front;
    engine::Image* frontChild;
};

TEST_F(HitTest, TheLastDrawnGraphicUnderThePointerWins) {
    EXPECT_EQ(HitAt({150, 150}), &back->Owner());
    EXPECT_EQ(HitAt({400, 400}), &frontChild->Owner());
    EXPECT_EQ(HitAt({500, 500}), &front->Owner());
    EXPECT_EQ(HitAt({900, 900}), nullptr);
}

TEST_F(HitTest, RaysPassGraphicsThatAreNotTargetsInactiveOrDisabled) {
    frontChild->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({400, 400}), &front->Owner());
    front->SetEnabled(false);
    EXPECT_EQ(HitAt({400, 400}), &back->Owner());
    // Enabled again first, so that the inactive object alone explains the next miss.
    front->SetEnabled(true);
    front->Owner().SetActive(false);
    EXPECT_EQ(HitAt({400, 400}), &back->Owner());
}

TEST_F(HitTest, ACanvasGroupThatLetsRaysThroughCoversItsWholeSubtree) {
    auto* group = front->Owner().AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({400, 400}), &back->Owner());
    // A group below cannot block again what a group above let through...
    auto* inner = frontChild->Owner().AddComponent<engine::CanvasGroup>();
    // The new group has its default settings here, and the ray still goes through to Back.
    EXPECT_EQ(HitAt({400, 400}), &back->Owner());
    // ...unless it ignores the groups above.
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitAt({400, 400}), &frontChild->Owner());
}

TEST_F(HitTest, AMaskClipsHitsToItsRectangle) {
    front->Owner().AddComponent<engine::RectMask>();
    // Spill covers x 650 to 850 while Front ends at 700, so 660 is within the mask and 750 is on
    // the spill but outside it.
    auto* spill = scene.Box("Spill", {350, 0}, {200, 100}, &front->Owner());
    EXPECT_EQ(HitAt({660, 350}), &spill->Owner());
    // The part of the child outside the masked parent is not there for rays.
    EXPECT_EQ(HitAt({750, 350}), nullptr);
}

TEST_F(HitTest, CanvasesAreTestedFromTheHighestSortOrder) {
    auto* overlayRoot = GameObject::Create("Overlay");
    auto* overlay = overlayRoot->AddComponent<engine::Canvas>();
    auto* cover = GameObject::Create("Cover", overlayRoot)->AddComponent<engine::Image>();
    // The cover lies under the tested point both times; the order alone decides who is hit.
    overlay->SetSortOrder(-1);
    EXPECT_EQ(HitAt({150, 150}), &back->Owner());
    overlay->SetSortOrder(5);
    EXPECT_EQ(HitAt({150, 150}), &cover->Owner());
}

TEST_F(HitTest, PointerOverUiFollowsTheMouse) {
    scene.MoveTo({150, 150});
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUi());
    // This point is clear of both panels.
    scene.MoveTo({1500, 900});
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUi());
}

}  // namespace
