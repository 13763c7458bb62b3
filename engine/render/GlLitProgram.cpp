#include "engine/render/GlLitProgram.h"

#include <string>
#include <utility>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// Lighting is worked out per vertex: with one directional light and no
// highlights it looks the same on our low-poly props as per-pixel lighting,
// and a software rasteriser then only blends a colour for each pixel. The
// model-view-projection product is made once per draw on the CPU. Sheets
// drawn from both sides are lit on either face.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModelViewProjection;
uniform mat4 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uDoubleSided;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 albedo = uColor * aColor;
    vec3 light = vec3(1.0);
    if (uUnlit == 0) {
        float facing = dot(normalize(mat3(uNormalMatrix) * aNormal), uToLight);
        light = uAmbient + uLightColor * max(uDoubleSided != 0 ? abs(facing) : facing, 0.0);
    }
    vColor = vec4(albedo.rgb * light, albedo.a);
#ifdef TEXTURED
    vUv = aUv;
#else
    vColor.rgb += uEmission;
#endif
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// Emission is added after the texture, so a glowing part glows whatever its picture.
constexpr const char* kLitFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uEmission;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * texel.rgb + uEmission, vColor.a * texel.a);
#else
    fragColor = vColor;
#endif
}
)";

constexpr const char* kTexturedDefine = "#define TEXTURED\n";

}  // namespace

std::optional<GlLitProgram> GlLitProgram::Build(bool textured) {
    const std::string prefix = textured ? kTexturedDefine : "";
    std::optional<GlProgram> program =
        GlProgram::Build(textured ? "lit textured" : "lit", prefix + kLitVertex, prefix + kLitFragment);
    if (!program) {
        return std::nullopt;
    }
    return GlLitProgram(std::move(*program));
}

GlLitProgram::GlLitProgram(GlProgram program) : program_(std::move(program)) {
    modelViewProjection_ = program_.Uniform("uModelViewProjection");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    color_ = program_.Uniform("uColor");
    emission_ = program_.Uniform("uEmission");
    toLight_ = program_.Uniform("uToLight");
    lightColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");
    unlit_ = program_.Uniform("uUnlit");
    doubleSided_ = program_.Uniform("uDoubleSided");
    program_.Use();
    program_.Set(program_.Uniform("uTexture"), 0);
}

void GlLitProgram::SetLighting(const Light* sun) const {
    program_.Use();
    const Color ambient = RenderSettings::AmbientLight();
    program_.Set(ambient_, ambient.r, ambient.g, ambient.b);
    if (sun != nullptr) {
        const Vector3 toLight = -sun->Direction().Normalized();
        const Color light = sun->GetColor();
        const float intensity = sun->Intensity();
        program_.Set(toLight_, toLight.x, toLight.y, toLight.z);
        program_.Set(lightColor_, light.r * intensity, light.g * intensity, light.b * intensity);
    } else {
        program_.Set(toLight_, 0.0f, 1.0f, 0.0f);
        program_.Set(lightColor_, 0.0f, 0.0f, 0.0f);
    }
}

void GlLitProgram::SetDraw(const Matrix4& modelViewProjection, const Matrix4& model, const Material& material) const {
    program_.Set(modelViewProjection_, modelViewProjection);
    program_.Set(normalMatrix_, model.Inverse().Transposed());
    program_.Set(color_, material.color);
    program_.Set(emission_, material.emission.r, material.emission.g, material.emission.b);
    program_.Set(unlit_, material.unlit ? 1 : 0);
    program_.Set(doubleSided_, material.doubleSided ? 1 : 0);
}

}  // namespace engine
