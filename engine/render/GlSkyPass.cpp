#include <epoxy/gl.h>

#include "engine/render/GlSkyPass.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Angles.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 12;

// A grid of cells over the screen, its corners made from the vertex index
// (core profiles need a bound vertex array but no buffer for that). The
// gradient is worked out at the grid's corners and blended across each
// cell: the sky covers much of the screen and a software rasteriser pays
// for every instruction per pixel, while the gradient is smooth enough that
// a coarse grid cannot be told from an exact one.
constexpr const char* kSkyVertexShader = R"(
uniform mat4 uViewToWorld;
uniform vec2 uTanHalfFov;
uniform vec2 uGrid;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 vColor;
void main() {
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID % 6;
    vec2 offset = vec2(corner == 1 || corner == 2 || corner == 4 ? 1.0 : 0.0,
                       corner == 2 || corner == 4 || corner == 5 ? 1.0 : 0.0);
    vec2 cellOrigin = vec2(float(cell % int(uGrid.x)), float(cell / int(uGrid.x)));
    vec2 ndc = (cellOrigin + offset) / uGrid * 2.0 - 1.0;
    vec3 direction = normalize(mat3(uViewToWorld) * vec3(ndc * uTanHalfFov, 1.0));
    float up = direction.y;
    vColor = up >= 0.0 ? mix(uHorizon, uTop, up) : mix(uHorizon, uBottom, -up);
    vColor.a = 1.0;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragmentShader = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace

std::optional<GlSkyPass> GlSkyPass::Create() {
    std::optional<GlProgram> program = GlProgram::Build("sky", kSkyVertexShader, kSkyFragmentShader);
    if (!program) {
        return std::nullopt;
    }
    return GlSkyPass(std::move(*program));
}

GlSkyPass::GlSkyPass(GlProgram program) : program_(std::move(program)) {
    glGenVertexArrays(1, &emptyArray_);
    viewToWorld_ = program_.Uniform("uViewToWorld");
    tanHalfFov_ = program_.Uniform("uTanHalfFov");
    program_.Use();
    program_.Set(program_.Uniform("uGrid"), static_cast<float>(kColumns), static_cast<float>(kRows));
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    bottom_ = program_.Uniform("uBottom");
}

GlSkyPass::GlSkyPass(GlSkyPass&& other) noexcept
    : program_(std::move(other.program_)),
      emptyArray_(std::exchange(other.emptyArray_, 0)),
      viewToWorld_(other.viewToWorld_),
      tanHalfFov_(other.tanHalfFov_),
      top_(other.top_),
      horizon_(other.horizon_),
      bottom_(other.bottom_) {}

GlSkyPass::~GlSkyPass() {
    if (emptyArray_ != 0) {
        glDeleteVertexArrays(1, &emptyArray_);
    }
}

void GlSkyPass::Draw(const Camera& camera) const {
    // Neither tested nor written: the meshes drawn next go over it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const SkyGradient& sky = camera.Sky();
    const float tanHalfY = std::tan(camera.FieldOfView() * 0.5f * kDegreesToRadians);
    program_.Use();
    program_.Set(viewToWorld_, Matrix4::TRS(Vector3::Zero(), camera.ViewRotation(), Vector3::One()));
    program_.Set(tanHalfFov_, tanHalfY * camera.Aspect(), tanHalfY);
    program_.Set(top_, sky.top);
    program_.Set(horizon_, sky.horizon);
    program_.Set(bottom_, sky.bottom);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, kColumns * kRows * 6);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
