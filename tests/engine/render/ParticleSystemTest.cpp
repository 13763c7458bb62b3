/*
 * Checks bursts of particles from Emit to their end under simulated time. The harness advances the
 * clock in RunFor, so age, falling speed and size can be compared with formulas although the
 * single particles differ. The tests share the burst from Sparks, whose lifetimes of 0.4 to 0.8 s
 * set the moments at which all or none must be alive.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleSystem;
using engine::Vector3;

ParticleBurst Sparks() {
    ParticleBurst burst;
    burst.count = 30;
    burst.shape = engine::ParticleShape::Spark;
    burst.speedMin = 2.0f;
    burst.speedMax = 4.0f;
    burst.spread = 0.3f;
    burst.gravity = 9.81f;
    burst.lifetimeMin = 0.4f;
    burst.lifetimeMax = 0.8f;
    burst.startSize = 0.1f;
    burst.endSize = 0.3f;
    burst.startColor = engine::Color::White();
    burst.endColor = engine::Color::Black().WithAlpha(0.0f);
    return burst;
}

TEST(ParticleSystemTest, BurstLivesBetweenItsLifetimesFallingAndFading) {
    testsupport::SceneHarness harness;
    auto* system = engine::GameObject::Create("Hit")->AddComponent<ParticleSystem>();
    harness.Frame();
    system->Emit(Sparks(), {0, 1, 0}, Vector3::Up());
    ASSERT_EQ(system->AliveCount(), 30);
    // A copy, since the live list changes as time runs; the later loop pairs both by index, which
    // works while no particle has died.
    const std::vector<engine::Particle> emitted = system->Particles();
    for (const engine::Particle& particle : emitted) {
        EXPECT_GE(particle.lifetime, 0.4f);
        EXPECT_LE(particle.lifetime, 0.8f);
        // With little spread the jet leaves upwards.
        EXPECT_GT(particle.velocity.y, 0.0f);
    }

    harness.RunFor(0.3);
    EXPECT_EQ(system->AliveCount(), 30) << "nobody dies before the shortest lifetime";
    for (std::size_t i = 0; i < emitted.size(); ++i) {
        const engine::Particle& particle = system->Particles()[i];
        EXPECT_NEAR(particle.age, 0.3f, 1e-3f);
        EXPECT_NEAR(particle.velocity.y, emitted[i].velocity.y - 9.81f * 0.3f, 1e-3f);
        // Size runs linearly from 0.1 to 0.3: a particle with a lifetime of 0.6 is halfway at 0.3
        // s and measures 0.2.
        EXPECT_NEAR(particle.Size(), 0.1f + 0.2f * particle.age / particle.lifetime, 1e-5f);
        EXPECT_LT(particle.CurrentColor().a, 1.0f);
    }
    harness.RunFor(0.55);
    EXPECT_EQ(system->AliveCount(), 0) << "everybody is gone after the longest lifetime";
}

TEST(ParticleSystemTest, SlowMotionSlowsParticlesAndOneShotsCleanUpAfterThemselves) {
    testsupport::SceneHarness harness;
    engine::GameObject* object = engine::GameObject::Create("Glass");
    auto* system = object->AddComponent<ParticleSystem>();
    system->SetDestroyWhenFinished(true);
    // This frame runs without particles although the clean-up flag is set; an effect that has not
    // emitted yet must survive it.
    harness.Frame();
    system->Emit(Sparks(), Vector3::Zero());

    engine::Time::SetTimeScale(0.001f);
    // Two seconds at this scale age the particles by only 0.002 s, far below the shortest
    // lifetime.
    harness.RunFor(2.0);
    EXPECT_EQ(system->AliveCount(), 30);

    engine::Time::SetTimeScale(1.0f);
    const engine::Ref<engine::GameObject> ref(object);
    harness.RunFor(1.0);
    EXPECT_FALSE(ref) << "a finished one-shot effect removes its object";
}

}  // namespace
