#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "game/shooting/Mover.h"

namespace game {
namespace {

// Seconds the mover spends standing still at each visit to either end over one long run.
struct Stops {
    int atStart = 0;
    int atEnd = 0;
};

Stops RunBackAndForth(bool lerp, double seconds) {
    testsupport::SceneHarness harness;
    engine::GameObject* object = engine::GameObject::Create("Mover");
    AttachMover(object, {{2.0f, 0.0f, 0.0f}}, 1.0f, 1.0f);
    object->GetComponent<PositionHandler>()->Lerp = lerp;
    harness.Frame();
    Stops stops;
    bool wasStill = false;
    float last = object->GetTransform().LocalPosition().x;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        harness.Frame();
        const float x = object->GetTransform().LocalPosition().x;
        const bool still = x == last && object->GetComponent<PositionHandler>()->isDelayed;
        if (still && !wasStill) {
            (x < 1.0f ? stops.atStart : stops.atEnd) += 1;
        }
        wasStill = still;
        last = x;
    }
    return stops;
}

TEST(MoverTest, ABackAndForthMoverPausesOnceAtEachEnd) {
    // Two metres at one metre a second, a second's pause at each end: out, pause, back, pause, out, pause.
    const Stops steady = RunBackAndForth(false, 10.0);
    EXPECT_EQ(steady.atEnd, 2);
    EXPECT_EQ(steady.atStart, 1);
    // Easing out slows near each end but still turns back within the arrival distance.
    const Stops eased = RunBackAndForth(true, 20.0);
    EXPECT_GE(eased.atEnd, 2);
    EXPECT_GE(eased.atStart, 1);
    EXPECT_LE(eased.atEnd - eased.atStart, 1);
}

TEST(MoverTest, AWalkerVisitsItsWaypointsInTurn) {
    testsupport::SceneHarness harness;
    engine::GameObject* object = engine::GameObject::Create("Walker");
    const std::vector<engine::Vector3> points = {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}};
    AttachMover(object, points, 2.0f, 0.0f);
    Way* walker = object->GetComponent<Way>();
    for (int expected : {0, 1, 0}) {
        ASSERT_EQ(walker->num, expected);
        // Moves on exactly when it comes within reach of the waypoint it was walking to.
        ASSERT_TRUE(harness.RunUntil([&] { return walker->num != expected; }, 2.0));
        const auto reached = points[static_cast<std::size_t>(expected)];
        EXPECT_LE(engine::Vector3::Distance(object->GetTransform().LocalPosition(), reached), walker->minDist);
    }
}

}  // namespace
}  // namespace game
