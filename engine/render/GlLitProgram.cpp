#include "engine/render/GlLitProgram.h"

#include <string>
#include <utility>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// Lighting is worked out per vertex: with one directional light and no
// highlights it looks the same on our low-poly props as per-pixel lighting,
// and a software rasteriser then only blends a colour for each pixel. Each
// instance's model-view-projection product is made on the CPU. Sheets drawn
// from both sides are lit on either face.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModelViewProjection;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec3 iEmission;
layout(location = 13) in vec4 iRim;
layout(location = 14) in vec3 iToEye;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uDoubleSided;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
flat out vec3 vEmission;
#endif
void main() {
    vec4 albedo = iColor * aColor;
    vec3 normal = normalize(iNormalMatrix * aNormal);
    vec3 light = vec3(1.0);
    if (uUnlit == 0) {
        float facing = dot(normal, uToLight);
        light = uAmbient + uLightColor * max(uDoubleSided != 0 ? abs(facing) : facing, 0.0);
    }
    // The rim grows towards the outline, and see-through glass turns solid there, so the edge reads as a line even
    // on a small, coarse mesh far away.
    float rim = sqrt(1.0 - abs(dot(normal, iToEye))) * iRim.a;
    vColor = vec4(mix(albedo.rgb * light, iRim.rgb, rim), mix(albedo.a, 1.0, rim));
#ifdef TEXTURED
    vUv = aUv;
    vEmission = iEmission;
#else
    vColor.rgb += iEmission;
#endif
    gl_Position = iModelViewProjection * vec4(aPosition, 1.0);
}
)";

// Emission is added after the texture, so a glowing part glows whatever its picture.
constexpr const char* kLitFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
flat in vec3 vEmission;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    fragColor = vec4(vColor.rgb * texel.rgb + vEmission, vColor.a * texel.a);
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

void GlLitProgram::SetBatch(const Material& material) const {
    program_.Set(unlit_, material.unlit ? 1 : 0);
    program_.Set(doubleSided_, material.doubleSided ? 1 : 0);
}

}  // namespace engine
