/*
 * Checks what pushes do to a rigidbody's linear and angular velocity: the force modes, a force
 * kept up over time, explosions, off-centre pushes, torque and drag. The fixture gives each test
 * its own scene, and the balls are made with gravity off, so a velocity read back comes only from
 * what the test applied. Where time matters the test runs frames first; the explosion and spin
 * tests read velocity straight after an instant mode, with no frame between.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestScene.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

class ForceTest : public ::testing::Test {
protected:
    physicstest::PhysicsScene scene;
};

TEST_F(ForceTest, EachModeChangesVelocityByItsRule) {
    struct Case {
        std::string name;
        ForceMode mode;
        float expectedVelocity;
    };
    // A force of 10 N on 2 kg, for one 1/60 s frame; the instant modes at once.
    const Case cases[] = {
        {"force", ForceMode::Force, 10.0f / 2.0f / 60.0f},
        {"impulse", ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f},
    };
    // Balls from earlier cases stay in the scene, so each new one goes 10 higher to keep them from
    // touching.
    float height = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        height += 10.0f;
        Rigidbody* body = scene.Ball(c.name.c_str(), {0, height, 0}, false);
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        scene.harness.Frame();
        // The cases expect about 0.083, 5 and 10 m/s, far enough apart that mixing up two modes
        // fails the check.
        EXPECT_NEAR(body->Velocity().x, c.expectedVelocity, 1e-3f);
    }
}

TEST_F(ForceTest, AForceKeptUpForASecondMatchesTheSameImpulse) {
    Rigidbody* pushed = scene.Ball("pushed", {0, 0, 0}, false);
    Rigidbody* kicked = scene.Ball("kicked", {0, 10, 0}, false);
    kicked->AddForce({0, 0, 3}, ForceMode::Impulse);
    for (int frame = 0; frame < 60; ++frame) {
        // The force is added anew before every frame: 3 N over 60 frames of 1/60 s gives 3 N s,
        // the same as the single kick. Were an old force to carry on into later frames, this body
        // would end up faster.
        pushed->AddForce({0, 0, 3});
        scene.harness.Frame();
    }
    EXPECT_NEAR(pushed->Velocity().z, kicked->Velocity().z, 1e-3f);
}

TEST_F(ForceTest, AnExplosionPushesLessFartherOutAndNothingBeyondItsRadius) {
    Rigidbody* close = scene.Ball("close", {2, 0, 0}, false);
    // On the negative z side, so the push must point away from the centre and not along a fixed
    // axis.
    Rigidbody* farther = scene.Ball("farther", {0, 0, -4}, false);
    Rigidbody* outside = scene.Ball("outside", {11, 0, 0}, false);
    for (Rigidbody* body : {close, farther, outside}) {
        // The fourth argument is the lift; at zero the push goes straight out from the centre. The
        // balls keep their default mass, and speeds equal to the impulse mean that mass is 1.
        body->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    }
    // The push fades linearly: 80 % of it at 2 m, 60 % at 4 m.
    EXPECT_NEAR(close->Velocity().x, 80.0f, 1e-3f);
    EXPECT_NEAR(farther->Velocity().z, -60.0f, 1e-3f);
    // At 11 m the linear fade would come to 1 - 11/10 = -0.1, a pull inward, so the push has to
    // stop at the radius; the comparison is exact.
    EXPECT_EQ(outside->Velocity(), Vector3::Zero());
}

TEST_F(ForceTest, AnExplosionBelowLiftsAndAnOffCentrePushSpins) {
    Rigidbody* lifted = scene.Ball("lifted", {3, 0, 0}, false);
    // The ball is level with the centre, so its upward speed can only come from the lift of 3.
    lifted->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);
    EXPECT_GT(lifted->Velocity().y, 0.0f);
    EXPECT_GT(lifted->Velocity().x, 0.0f);

    // Pushed sideways at its top, a ball rolls about the axis of that lever.
    Rigidbody* spun = scene.Ball("spun", {0, 20, 0}, false);
    // The lever is (0, 0.5, 0) and the push (1, 0, 0); their cross product is (0, 0, -0.5), hence
    // a negative spin about z.
    spun->AddForceAtPosition({1, 0, 0}, {0, 20.5f, 0}, ForceMode::Impulse);
    EXPECT_LT(spun->AngularVelocity().z, 0.0f);
    // The push above gave no spin about y, and this mode skips inertia, so exactly the 5 asked for
    // should appear.
    spun->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(spun->AngularVelocity().y, 5.0f, 1e-4f);
}

TEST_F(ForceTest, DragTakesItsShareOfSpeedEachSecond) {
    Rigidbody* body = scene.Ball("body", {0, 0, 0}, false);
    body->SetDrag(0.5f);
    body->SetVelocity({10, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        scene.harness.Frame();
    }
    // A drag of 0.5 takes half the speed in one second, 10 to 5. Exponential decay at rate 0.5
    // would leave about 6.07 and fail.
    EXPECT_NEAR(body->Velocity().x, 5.0f, 0.05f);
}

}  // namespace
