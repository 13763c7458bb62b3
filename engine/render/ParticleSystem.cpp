/*
 * Spawns particles in bursts, moves them and removes the expired ones. Emit copies the burst's
 * look and physics into each particle, so changing the burst later doesn't affect those in flight.
 * Update passes the frame time to Simulate and then decides whether a finished effect should
 * destroy its owner.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsQuality.h"

namespace engine {
namespace {

// Effects draw from their own generators so that how many sparks fly never
// shifts the game's seeded random sequence.
std::uint32_t NextSeed() {
    // The counter restarts with the process, so the nth system created gets the same seed in each
    // run. Unsigned overflow just wraps.
    static std::uint32_t counter = 0x5eed;
    counter = counter * 1664525u + 1013904223u;
    return counter;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

float ParticleSystem::Uniform(float min, float max) {
    // The distribution requires min <= max; a reversed range collapses to min.
    std::uniform_real_distribution<float> distribution(min, std::max(min, max));
    return distribution(random_);
}

void ParticleSystem::Emit(const ParticleBurst& burst, const Vector3& position, const Vector3& direction) {
    const Vector3 axis = direction.Normalized();
    const int count = GraphicsQuality::ParticleCount(burst.count);
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A uniform direction on the sphere, blended with the axis by spread.
        const float z = Uniform(-1.0f, 1.0f);
        const float theta = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Radius of the sphere's slice at height z: z = 0.6 gives 0.8. An even z and an even theta
        // cover the sphere's surface evenly.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const Vector3 any{ring * std::cos(theta), ring * std::sin(theta), z};
        Vector3 heading = Vector3::Lerp(axis, any, std::clamp(burst.spread, 0.0f, 1.0f)).Normalized();
        // The blend can cancel out, as when spread is 0.5 and the random direction is opposite to
        // the axis.
        if (heading == Vector3::Zero()) {
            heading = any;
        }
        Particle particle;
        particle.position = position;
        particle.velocity = heading * Uniform(burst.speedMin, burst.speedMax);
        particle.lifetime = Uniform(burst.lifetimeMin, burst.lifetimeMax);
        particle.angle = Uniform(0.0f, 360.0f);
        particle.spin = burst.shape == ParticleShape::Shard ? Uniform(-720.0f, 720.0f) : Uniform(-30.0f, 30.0f);
        particle.gravity = burst.gravity;
        particle.drag = burst.drag;
        particle.startSize = burst.startSize;
        particle.endSize = burst.endSize;
        particle.startColor = burst.startColor;
        particle.endColor = burst.endColor;
        particle.shape = burst.shape;
        particles_.push_back(particle);
    }
    // Tests the requested count, not the scaled one, so a burst that quality settings reduce to
    // nothing still counts as emitted and its object can be cleaned up.
    emitted_ = emitted_ || burst.count > 0;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= particle.gravity * seconds;
        // Without the floor, a long step would reverse the motion: drag 3 over 0.5 s gives a
        // factor of -0.5.
        particle.velocity = particle.velocity * std::max(0.0f, 1.0f - particle.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
    // emitted_ keeps a new system alive while it waits for its first burst.
    if (destroyWhenFinished_ && emitted_ && particles_.empty()) {
        Destroy(&Owner());
    }
}

}  // namespace engine
