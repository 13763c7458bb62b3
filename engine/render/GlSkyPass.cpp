#include <epoxy/gl.h>

#include "engine/render/GlSkyPass.h"

#include <utility>

namespace engine {
namespace {

// The triangle's corners come from the vertex index: core profiles need a
// bound vertex array but no buffer for that.
constexpr const char* kVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    fragColor = up >= 0.0 ? mix(uHorizon, uTop, up) : mix(uHorizon, uBottom, -up);
    fragColor.a = 1.0;
}
)";

}  // namespace

std::optional<GlSkyPass> GlSkyPass::Create() {
    std::optional<GlProgram> program = GlProgram::Build("sky", kVertex, kFragment);
    if (!program) {
        return std::nullopt;
    }
    return GlSkyPass(std::move(*program));
}

GlSkyPass::GlSkyPass(GlProgram program) : program_(std::move(program)) {
    glGenVertexArrays(1, &emptyArray_);
    inverseViewProjection_ = program_.Uniform("uInverseViewProjection");
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    bottom_ = program_.Uniform("uBottom");
}

GlSkyPass::GlSkyPass(GlSkyPass&& other) noexcept
    : program_(std::move(other.program_)),
      emptyArray_(std::exchange(other.emptyArray_, 0)),
      inverseViewProjection_(other.inverseViewProjection_),
      top_(other.top_),
      horizon_(other.horizon_),
      bottom_(other.bottom_) {}

GlSkyPass::~GlSkyPass() {
    if (emptyArray_ != 0) {
        glDeleteVertexArrays(1, &emptyArray_);
    }
}

void GlSkyPass::Draw(const SkyGradient& sky, const Matrix4& viewProjection) const {
    // Painted without depth, so everything drawn afterwards lands in front of it.
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    program_.Set(inverseViewProjection_, viewProjection.Inverse());
    program_.Set(top_, sky.top);
    program_.Set(horizon_, sky.horizon);
    program_.Set(bottom_, sky.bottom);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
