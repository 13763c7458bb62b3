#include <gtest/gtest.h>

#include <cmath>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "game/input/SwipeControl.h"

namespace game {
namespace {

int rights = 0;
int lefts = 0;
void CountRight() { ++rights; }
void CountLeft() { ++lefts; }

TEST(SwipeControlTest, OnlyAMostlyHorizontalSwipeRaisesTheEventNamedForTheContent) {
    testsupport::SceneHarness harness;
    auto* swipe = engine::GameObject::Create("Swipe area")->AddComponent<SwipeControl>();
    swipe->OnSwipeRight.Add(&CountRight);
    swipe->OnSwipeLeft.Add(&CountLeft);
    // Either side of the share: a swipe a hair under it still counts as vertical, a hair over as horizontal.
    const float under = std::sqrt(100.0f * 100.0f - 19.9f * 19.9f);
    const float over = std::sqrt(100.0f * 100.0f - 20.1f * 20.1f);
    const struct {
        engine::Vector2 from, to;
        int direction, right, left;
    } cases[] = {
        {{100, 500}, {600, 520}, -1, 0, 1},  // finger moves right
        {{600, 500}, {100, 480}, 1, 1, 0},   // finger moves left
        {{300, 100}, {320, 700}, 0, 0, 0},   // mostly vertical
        {{0, 0}, {19.9f, under}, 0, 0, 0},  {{0, 0}, {-19.9f, under}, 0, 0, 0},
        {{0, 0}, {20.1f, over}, -1, 0, 1},  {{50, 50}, {50, 50}, 0, 0, 0},  // no move at all
    };
    for (const auto& c : cases) {
        rights = lefts = 0;
        swipe->swipeDirection = 0;
        swipe->firstPressPos = c.from;
        swipe->secondPressPos = c.to;
        swipe->EvaluateSwipe();
        EXPECT_EQ(swipe->swipeDirection, c.direction) << c.to.x;
        EXPECT_EQ(rights, c.right) << c.to.x;
        EXPECT_EQ(lefts, c.left) << c.to.x;
    }
}

}  // namespace
}  // namespace game
