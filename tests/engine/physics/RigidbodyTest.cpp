/*
 * Checks how rigidbodies move and report through whole frames: falling, landing, compound shapes,
 * step handlers, kinematic bodies, time scale and moves made by code. Small components attached to
 * objects record contacts or heights, or push in each fixed step. Tests place bodies, run the
 * harness for some frames or seconds, then compare transforms and velocities with free-fall
 * arithmetic. Where a result depends on time, it uses the game time that really passed, not the
 * time asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStepHandler.h"

namespace {

using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Time;
using engine::Vector3;

constexpr float kGravity = 9.81f;

class CollisionRecorder : public engine::Component, public engine::ICollisionHandler {
public:
    // Stores a copy, as the tests read it long after the callback has returned.
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
    std::vector<Collision> collisions;
};

// Holds its body up against gravity, one step at a time.
class Hover : public engine::Component, public engine::IPhysicsStepHandler {
public:
    void OnPhysicsStep(float) override {
        auto* body = Owner().GetComponent<Rigidbody>();
        // Weight is mass times gravity, so 3 kg needs 29.43 N upward in every step to hang still.
        body->AddForce(Vector3::Up() * (kGravity * body->Mass()));
    }
};

// Where its object stands as Update and as LateUpdate see it, frame by frame.
class HeightWatcher : public engine::Component {
public:
    // Must be set before the first frame, since both callbacks read through it unchecked.
    const Rigidbody* body = nullptr;
    std::vector<float> inUpdate;
    std::vector<float> inLateUpdate;

protected:
    void Update() override { inUpdate.push_back(body->GetTransform().Position().y); }
    void LateUpdate() override { inLateUpdate.push_back(body->GetTransform().Position().y); }
};

class RigidbodyTest : public ::testing::Test {
protected:
    float Height(const Rigidbody* body) const { return body->GetTransform().Position().y; }

    physicstest::PhysicsScene scene;
};

TEST_F(RigidbodyTest, FallsUnderGravity) {
    Rigidbody* ball = scene.Ball("ball", {0, 100, 0});
    const double start = Time::GameTime();
    scene.harness.RunFor(1.0);
    const auto elapsed = static_cast<float>(Time::GameTime() - start);
    // One second of fall gives about 95.1. Stepping at 1/60 s runs some 0.08 ahead of the exact
    // formula, which the tolerance allows for.
    EXPECT_NEAR(Height(ball), 100.0f - 0.5f * kGravity * elapsed * elapsed, 0.15f);
    EXPECT_NEAR(ball->Velocity().y, -kGravity * elapsed, 0.2f);
}

// The step runs between Update and LateUpdate, so a component made before the physics world sees the same frame
// as one made after it.
TEST(PhysicsStageTest, UpdateSeesThePreviousStepAndLateUpdateThisFramesStep) {
    // Runs both creation orders, because the order of components must not decide which step they
    // see.
    for (const bool watcherFirst : {true, false}) {
        SCOPED_TRACE(watcherFirst ? "watcher made before the world" : "watcher made after the world");
        physicstest::PhysicsScene scene;
        HeightWatcher* watcher = nullptr;
        if (watcherFirst) {
            watcher = GameObject::Create("watcher")->AddComponent<HeightWatcher>();
        }
        Rigidbody* ball = scene.Ball("ball", {0, 100, 0});
        if (!watcherFirst) {
            watcher = GameObject::Create("watcher")->AddComponent<HeightWatcher>();
        }
        watcher->body = ball;

        for (int frame = 0; frame < 5; ++frame) {
            // Two whole fixed steps a frame, so that every frame moves the ball.
            scene.harness.Frame(2.0 / 60.0);
        }

        // Stops here on a wrong count, as the loop below indexes both lists up to 4. The scene's
        // own first frame is not counted: it ran before the watcher existed.
        ASSERT_EQ(watcher->inUpdate.size(), 5u);
        ASSERT_EQ(watcher->inLateUpdate.size(), 5u);
        for (std::size_t frame = 0; frame < 5; ++frame) {
            EXPECT_LT(watcher->inLateUpdate[frame], watcher->inUpdate[frame]) << "frame " << frame;
            if (frame > 0) {
                // Exactly equal, as nothing may move the ball between one frame's LateUpdate and
                // the next one's Update. The first frame has no earlier one to compare with.
                EXPECT_EQ(watcher->inUpdate[frame], watcher->inLateUpdate[frame - 1]) << "frame " << frame;
            }
        }
    }
}

TEST_F(RigidbodyTest, CollidersUnderABodyRideAlongWithoutHoldingItBack) {
    // The body's own shape comes last, after the part under it.
    GameObject* object = GameObject::Create("ball");
    object->GetTransform().SetPosition({0, 100, 0});
    auto* ball = object->AddComponent<Rigidbody>();
    // Overlaps the ball: were it a fixed collider, the ball would be shoved off it every step.
    engine::BoxCollider* handle = scene.Box("handle", {0.6f, 100, 0});
    handle->Owner().SetParent(object);
    // Set after parenting, so it is relative to the ball: 0.6 to its side, at the same height.
    handle->GetTransform().SetLocalPosition({0.6f, 0, 0});
    // The body spends a frame with only the handle as its shape, so the sphere has to join a body
    // already in the world.
    scene.harness.Frame();
    object->AddComponent<engine::SphereCollider>();
    const double start = Time::GameTime();
    scene.harness.RunFor(1.0);
    const auto elapsed = static_cast<float>(Time::GameTime() - start);
    EXPECT_NEAR(Height(ball), 100.0f - 0.5f * kGravity * elapsed * elapsed, 0.15f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.0f, 1e-3f);

    engine::RaycastHit hit;
    // The handle's outer face is at 0.6 + 0.5 = 1.1, so a ray from x = 10 meets it after 8.9. The
    // hit names the child's collider but the parent's body.
    ASSERT_TRUE(engine::Physics::Raycast({10, Height(ball), 0}, {-1, 0, 0}, 100.0f, hit));
    EXPECT_EQ(hit.collider, handle);
    EXPECT_EQ(hit.rigidbody, ball);
    EXPECT_NEAR(hit.distance, 10.0f - 1.1f, 1e-2f);
}

TEST_F(RigidbodyTest, LandsOnAFloorAndBothSidesHearTheContactOnce) {
    // One unit thick and centred at -0.5, so its top is at 0 and the ball rests at 0.5.
    engine::BoxCollider* floor = scene.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* floorRecorder = floor->Owner().AddComponent<CollisionRecorder>();
    Rigidbody* ball = scene.Ball("ball", {0, 3, 0});
    auto* ballRecorder = ball->Owner().AddComponent<CollisionRecorder>();

    scene.harness.RunFor(4.0);

    EXPECT_NEAR(Height(ball), 0.5f, 0.05f);
    EXPECT_NEAR(ball->Velocity().Length(), 0.0f, 0.05f);
    // Exactly one each: a contact that lasts, or a small bounce on landing, must not be reported
    // as a new enter.
    ASSERT_EQ(ballRecorder->collisions.size(), 1u);
    ASSERT_EQ(floorRecorder->collisions.size(), 1u);
    const Collision& hit = ballRecorder->collisions.front();
    EXPECT_EQ(hit.collider, floor);
    // The normal points towards the side that receives the event: up for the ball, down for the
    // floor.
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // Falling 2.5 m gives about 7 m/s, so this must be the speed before the contact stopped the
    // ball.
    EXPECT_LT(hit.relativeVelocity.y, -5.0f);
    EXPECT_EQ(floorRecorder->collisions.front().gameObject, &ball->Owner());
    EXPECT_NEAR(floorRecorder->collisions.front().normal.y, -1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyRestingOnABoardFallsWhenTheBoardGoes) {
    engine::BoxCollider* board = scene.Box("board", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody* ball = scene.Ball("ball", {0, 1, 0});
    // Long enough for the resting ball to fall asleep.
    scene.harness.RunFor(3.0);
    ASSERT_NEAR(Height(ball), 0.5f, 0.05f);

    // A sleeping body is not moved by the solver, so taking its support away has to wake it.
    board->Owner().SetActive(false);
    scene.harness.RunFor(0.5);
    // Half a second of free fall is about 1.2 m, from 0.5 to roughly -0.7.
    EXPECT_LT(Height(ball), -0.5f);
}

TEST_F(RigidbodyTest, StepHandlersPushOncePerStepWhateverTheFrameLength) {
    Rigidbody* ball = scene.Ball("ball", {0, 10, 0});
    ball->SetMass(3.0f);
    ball->Owner().AddComponent<Hover>();
    for (int frame = 0; frame < 20; ++frame) {
        // Three fixed steps in each of these long frames.
        scene.harness.Frame(3.0 / 60.0);
    }
    // Gravity acts in all 60 steps. A handler called once a frame would cancel only a third of it,
    // and the ball would drop.
    EXPECT_NEAR(Height(ball), 10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyGoesOnlyWhereItsTransformTakesIt) {
    Rigidbody* platform = scene.Ball("platform", {0, 5, 0});
    platform->SetIsKinematic(true);
    // Must have no effect: the position is compared exactly after half a second.
    platform->AddForce({100, 0, 0}, ForceMode::Impulse);
    scene.harness.RunFor(0.5);
    EXPECT_EQ(platform->GetTransform().Position(), Vector3(0, 5, 0));

    platform->GetTransform().SetPosition({3, 5, 0});
    scene.harness.Frame();
    engine::RaycastHit hit;
    // Goes straight up at x = 3, so it finds the platform only if the collider moved with the
    // transform.
    ASSERT_TRUE(engine::Physics::Raycast({3, 0, 0}, {0, 1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.rigidbody, platform);

    // Let go, it falls.
    platform->SetIsKinematic(false);
    scene.harness.RunFor(0.5);
    // From 5, half a second of fall leads to about 3.8.
    EXPECT_LT(Height(platform), 4.0f);
}

TEST_F(RigidbodyTest, TimeScaleSlowsBodiesAndZeroFreezesThem) {
    Rigidbody* ball = scene.Ball("ball", {0, 100, 0}, false);
    ball->SetVelocity({0, 0, 6});

    Time::SetTimeScale(0.0f);
    scene.harness.RunFor(1.0);
    // The velocity is still set, but no game time passes, so the position must not change at all.
    EXPECT_EQ(ball->GetTransform().Position(), Vector3(0, 100, 0));

    Time::SetTimeScale(0.5f);
    const double start = Time::GameTime();
    scene.harness.RunFor(1.0);
    const auto elapsed = static_cast<float>(Time::GameTime() - start);
    EXPECT_NEAR(elapsed, 0.5f, 0.02f);
    // At half scale the ball covers about 3 units. One fixed step is worth 0.1, so the tolerance
    // allows the ball to be one step out.
    EXPECT_NEAR(ball->GetTransform().Position().z, 6.0f * elapsed, 0.11f);
}

TEST_F(RigidbodyTest, AnObjectMovedByCodeTakesItsBodyAlong) {
    Rigidbody* ball = scene.Ball("ball", {0, 0, 0}, false);
    ball->SetVelocity({1, 0, 0});
    scene.harness.Frame();
    // A query first places the colliders for this frame; the move comes after it.
    engine::RaycastHit hit;
    engine::Physics::Raycast({0, -10, 0}, {0, 1, 0}, 100.0f, hit);
    ball->GetTransform().SetPosition({0, 50, 0});
    scene.harness.Frame();
    // The new position must win over the one the simulation held, and the velocity set earlier
    // must survive the move.
    EXPECT_NEAR(Height(ball), 50.0f, 1e-4f);
    EXPECT_NEAR(ball->Velocity().x, 1.0f, 1e-4f);
}

}  // namespace
