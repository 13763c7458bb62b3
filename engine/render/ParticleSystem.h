#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// How a particle is drawn: a soft round puff (dust, smoke), a spark stretched
// along its motion, or a spinning square shard (glass, wood chips).
enum class ParticleShape { Puff, Spark, Shard };

// One burst's recipe. Velocities leave along the emit direction, spread
// towards any direction by `spread` (0 = a straight jet, 1 = a full sphere).
struct ParticleBurst {
    int count = 12;
    ParticleShape shape = ParticleShape::Puff;
    float speedMin = 1.0f;
    float speedMax = 3.0f;
    float spread = 1.0f;
    // Downward acceleration in m/s²; negative for smoke that rises.
    float gravity = 0.0f;
    // Fraction of speed lost per second, for puffs that slow to a hang.
    float drag = 0.0f;
    float lifetimeMin = 0.5f;
    float lifetimeMax = 1.0f;
    float startSize = 0.2f;
    float endSize = 0.4f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    float gravity = 0.0f;
    float drag = 0.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor;
    ParticleShape shape = ParticleShape::Puff;

    float Progress() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    float Size() const { return startSize + (endSize - startSize) * Progress(); }
    Color CurrentColor() const { return Color::Lerp(startColor, endColor, Progress()); }
};

// Simulated on the CPU in world space and in scaled time, so effects slow
// down with the bullet-follow camera. The renderer draws the particles as
// camera-facing billboards, blended, after the opaque scene.
class ParticleSystem : public Component {
public:
    ParticleSystem();

    void Emit(const ParticleBurst& burst, const Vector3& position, const Vector3& direction = Vector3::Up());
    // Advances every particle by `seconds` and drops the ones that have lived out.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return particles_; }
    int AliveCount() const { return static_cast<int>(particles_.size()); }
    // One-shot effects destroy their object once the last particle is gone.
    void SetDestroyWhenFinished(bool destroy) { destroyWhenFinished_ = destroy; }

protected:
    void Update() override;

private:
    float Uniform(float min, float max);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool destroyWhenFinished_ = false;
    bool emitted_ = false;
};

}  // namespace engine
