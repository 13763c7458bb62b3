/*
 * Expands particles into world-space quads and draws them all in one call. Draw empties the vertex
 * list, lets AddQuad append six vertices per particle, streams the result and draws it blended.
 * The fragment shader then shapes each quad from its corner coordinates and shape number. Nothing
 * is sorted, so overlapping particles blend in the order of the systems and their lists. Draw ends
 * with blending off, and depth writes and culling on, whatever they were before.
 */
#include <epoxy/gl.h>

#include "engine/render/GlParticlePass.h"

#include <cmath>
#include <utility>

#include "engine/math/Angles.h"

namespace engine {
namespace {

// The shape travels as a float, equal on all six vertices of a quad, so the fragment shader tells
// the kinds apart with thresholds halfway between whole numbers. Corners run from -1 to 1; a
// puff's alpha is full up to a distance of 0.55 and gone at 1, so the quad's own corners, at about
// 1.41, never show.
constexpr const char* kParticleVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out float vShape;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Puffs fade out towards a round edge, sparks towards their long sides;
// shards are solid chips.
constexpr const char* kParticleFragmentShader = R"(
in vec2 vCorner;
in vec4 vColor;
in float vShape;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (vShape < 0.5) {
        alpha *= 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    } else if (vShape < 1.5) {
        alpha *= 1.0 - abs(vCorner.y);
    }
    if (alpha <= 0.003) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

void ParticleAttribute(GLuint index, GLint size, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

std::optional<GlParticlePass> GlParticlePass::Create() {
    std::optional<GlProgram> program = GlProgram::Build("particles", kParticleVertexShader, kParticleFragmentShader);
    if (!program) {
        return std::nullopt;
    }
    return GlParticlePass(std::move(*program));
}

// The attributes are tied to the buffer's name, not its storage, so Draw can refill the buffer at
// any size without setting them again.
GlParticlePass::GlParticlePass(GlProgram program) : program_(std::move(program)) {
    viewProjection_ = program_.Uniform("uViewProjection");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    ParticleAttribute(0, 3, offsetof(Vertex, position), sizeof(Vertex));
    ParticleAttribute(1, 2, offsetof(Vertex, corner), sizeof(Vertex));
    ParticleAttribute(2, 4, offsetof(Vertex, color), sizeof(Vertex));
    ParticleAttribute(3, 1, offsetof(Vertex, shape), sizeof(Vertex));
}

// The vertex list is not carried over, as Draw rebuilds it on each call.
GlParticlePass::GlParticlePass(GlParticlePass&& other) noexcept
    : program_(std::move(other.program_)),
      vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      viewProjection_(other.viewProjection_) {}

GlParticlePass::~GlParticlePass() {
    if (vertexArray_ != 0) {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
    }
}

void GlParticlePass::AddQuad(const Particle& particle, const Vector3& right, const Vector3& up,
                             const Vector3& forward) {
    const float half = particle.Size() * 0.5f;
    Vector3 across = right * half;
    Vector3 along = up * half;
    if (particle.shape == ParticleShape::Spark) {
        // Stretch along the motion as the eye sees it, longer the faster it flies.
        const Vector3 onScreen = particle.velocity - forward * Vector3::Dot(particle.velocity, forward);
        // Taking out the part along `forward` leaves the motion across the view, which is right
        // only if `forward` has unit length.
        const float speed = onScreen.Length();
        // A spark that hardly moves across the view has no usable direction, so it keeps the plain
        // square set above and the division by zero is avoided.
        if (speed > 1e-4f) {
            const Vector3 direction = onScreen / speed;
            // With a half size of 0.1 and a speed of 25, the spark reaches 0.3 each way along its
            // motion and 0.025 to the sides. The narrow axis must be `along`, because the shader
            // fades sparks by the corner's y.
            across = direction * (half * (1.0f + speed * 0.08f));
            along = Vector3::Cross(forward, direction) * (half * 0.25f);
        }
    } else {
        // Turns the quad within the view plane: at 90 degrees `across` becomes up and `along`
        // becomes minus right.
        const float radians = particle.angle * kDegreesToRadians;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        across = (right * c + up * s) * half;
        along = (up * c - right * s) * half;
    }
    const Color color = particle.CurrentColor();
    const auto shape = static_cast<float>(particle.shape);
    const auto corner = [&](float x, float y) {
        const Vector3 p = particle.position + across * x + along * y;
        vertices_.push_back({{p.x, p.y, p.z}, {x, y}, {color.r, color.g, color.b, color.a}, shape});
    };
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1), written out in full because
    // there is no index buffer.
    corner(-1, -1);
    corner(1, -1);
    corner(1, 1);
    corner(-1, -1);
    corner(1, 1);
    corner(-1, 1);
}

void GlParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const Matrix4& viewProjection,
                          const Vector3& right, const Vector3& up, const Vector3& forward) {
    vertices_.clear();
    for (const ParticleSystem* system : systems) {
        for (const Particle& particle : system->Particles()) {
            AddQuad(particle, right, up, forward);
        }
    }
    if (vertices_.empty()) {
        return;
    }
    // Quads show whichever way round their corners run.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, a particle's faint edge cannot hide another particle drawn behind it
    // later.
    glDepthMask(GL_FALSE);
    program_.Use();
    program_.Set(viewProjection_, viewProjection);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // Clearing the depth buffer obeys this mask as well, so leaving it off would make a later
    // clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
