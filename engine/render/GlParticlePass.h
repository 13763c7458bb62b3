#pragma once

#include <optional>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/Matrix4.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Draws particles as camera-facing quads built on the CPU each frame: there
// are at most a few hundred alive, so one streamed buffer and one draw call
// beat any GPU-side scheme in simplicity.
class GlParticlePass {
public:
    static std::optional<GlParticlePass> Create();
    GlParticlePass(GlParticlePass&& other) noexcept;
    GlParticlePass& operator=(GlParticlePass&&) = delete;
    ~GlParticlePass();

    // `right`, `up` and `forward` are the camera's axes in world space.
    void Draw(const std::vector<const ParticleSystem*>& systems, const Matrix4& viewProjection, const Vector3& right,
              const Vector3& up, const Vector3& forward);

private:
    struct Vertex {
        float position[3];
        float corner[2];
        float color[4];
        float shape;
    };

    explicit GlParticlePass(GlProgram program);
    void AddQuad(const Particle& particle, const Vector3& right, const Vector3& up, const Vector3& forward);

    GlProgram program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    int viewProjection_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
