#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * vColor;
    if (uTextured != 0) {
        albedo *= texture(uTexture, vUv);
    }
    if (uUnlit != 0) {
        fragColor = vec4(albedo.rgb + uEmission, albedo.a);
        return;
    }
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(normal, uToLight), 0.0);
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * diffuse) + uEmission, albedo.a);
}
)";

// Parents' scale and rotation compose properly only as matrices.
Matrix4 WorldMatrix(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    const Matrix4 local = Matrix4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    return object.Parent() != nullptr ? WorldMatrix(*object.Parent()) * local : local;
}

struct PixelBox {
    int x;
    int y;
    int width;
    int height;
};

PixelBox ToPixels(const Rect& rect) {
    const int x = static_cast<int>(rect.x + 0.5f);
    const int y = static_cast<int>(rect.y + 0.5f);
    return {x, y, static_cast<int>(rect.XMax() + 0.5f) - x, static_cast<int>(rect.YMax() + 0.5f) - y};
}

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() {
    return GlRenderer::Create();
}

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        Log::Error("Renderer: no OpenGL context is current; create a window first");
        return nullptr;
    }
    std::optional<GlProgram> lit = GlProgram::Build("lit", kLitVertex, kLitFragment);
    std::optional<GlSkyPass> sky = lit ? GlSkyPass::Create() : std::nullopt;
    std::optional<GlParticlePass> particles = sky ? GlParticlePass::Create() : std::nullopt;
    std::optional<GlUiPass> ui = particles ? GlUiPass::Create() : std::nullopt;
    if (!ui) {
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(*lit), std::move(*sky), std::move(*particles), std::move(*ui)));
}

GlRenderer::GlRenderer(GlProgram lit, GlSkyPass sky, GlParticlePass particles, GlUiPass ui)
    : lit_(std::move(lit)), sky_(std::move(sky)), particles_(std::move(particles)), ui_(std::move(ui)) {
    uniforms_.model = lit_.Uniform("uModel");
    uniforms_.normalMatrix = lit_.Uniform("uNormalMatrix");
    uniforms_.viewProjection = lit_.Uniform("uViewProjection");
    uniforms_.color = lit_.Uniform("uColor");
    uniforms_.emission = lit_.Uniform("uEmission");
    uniforms_.toLight = lit_.Uniform("uToLight");
    uniforms_.lightColor = lit_.Uniform("uLightColor");
    uniforms_.ambient = lit_.Uniform("uAmbient");
    uniforms_.unlit = lit_.Uniform("uUnlit");
    uniforms_.textured = lit_.Uniform("uTextured");
    lit_.Use();
    lit_.Set(lit_.Uniform("uTexture"), 0);
}

GlRenderer::Scene GlRenderer::Gather(const Runtime& runtime) {
    Scene scene;
    for (const auto& root : runtime.Roots()) {
        for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Enabled() && renderer->GetMesh()) {
                scene.renderers.push_back(renderer);
            }
        }
        for (const ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>()) {
            if (system->Enabled() && system->AliveCount() > 0) {
                scene.particles.push_back(system);
            }
        }
    }
    scene.sun = Light::FindSun(runtime);
    return scene;
}

void GlRenderer::Render(Runtime& runtime, const UiDrawList* ui) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // Start from black so parts of the screen no camera covers never show
    // the previous frame.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    const Scene scene = Gather(runtime);
    for (const Camera* camera : Camera::AllInDrawOrder(runtime)) {
        DrawCamera(*camera, scene);
    }
    if (ui != nullptr) {
        ui_.Draw(*ui, width, height, textures_);
    }
    meshes_.EndFrame();
    textures_.EndFrame();
}

void GlRenderer::DrawCamera(const Camera& camera, const Scene& scene) {
    const PixelBox box = ToPixels(camera.PixelRect());
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    glViewport(box.x, box.y, box.width, box.height);
    glScissor(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    switch (camera.ClearFlags()) {
        case CameraClearFlags::Sky:
            glClear(GL_DEPTH_BUFFER_BIT);
            sky_.Draw(camera.Sky(), viewProjection);
            break;
        case CameraClearFlags::SolidColor: {
            const Color& background = camera.BackgroundColor();
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

    lit_.Use();
    lit_.Set(uniforms_.viewProjection, viewProjection);
    const Color ambient = RenderSettings::AmbientLight();
    lit_.Set(uniforms_.ambient, ambient.r, ambient.g, ambient.b);
    if (scene.sun != nullptr) {
        const Vector3 toLight = -scene.sun->Direction().Normalized();
        const Color light = scene.sun->GetColor();
        const float intensity = scene.sun->Intensity();
        lit_.Set(uniforms_.toLight, toLight.x, toLight.y, toLight.z);
        lit_.Set(uniforms_.lightColor, light.r * intensity, light.g * intensity, light.b * intensity);
    } else {
        lit_.Set(uniforms_.toLight, 0.0f, 1.0f, 0.0f);
        lit_.Set(uniforms_.lightColor, 0.0f, 0.0f, 0.0f);
    }
    glActiveTexture(GL_TEXTURE0);

    const Vector3 eye = camera.GetTransform().Position();
    std::vector<std::pair<float, const MeshRenderer*>> transparent;
    for (const MeshRenderer* renderer : scene.renderers) {
        if (!camera.SeesLayer(renderer->Owner().Layer())) {
            continue;
        }
        if (renderer->GetMaterial().transparent) {
            const float distance = Vector3::Distance(eye, renderer->GetTransform().Position());
            transparent.emplace_back(distance, renderer);
        } else {
            DrawMesh(*renderer);
        }
    }
    if (!transparent.empty()) {
        std::sort(transparent.begin(), transparent.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const auto& [distance, renderer] : transparent) {
            DrawMesh(*renderer);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    std::vector<const ParticleSystem*> particles;
    for (const ParticleSystem* system : scene.particles) {
        if (camera.SeesLayer(system->Owner().Layer())) {
            particles.push_back(system);
        }
    }
    if (!particles.empty()) {
        const Transform& transform = camera.GetTransform();
        particles_.Draw(particles, viewProjection, transform.Right(), transform.Up(), transform.Forward());
    }
}

void GlRenderer::DrawMesh(const MeshRenderer& renderer) {
    const Material& material = renderer.GetMaterial();
    const Matrix4 model = WorldMatrix(renderer.Owner());
    lit_.Set(uniforms_.model, model);
    lit_.Set(uniforms_.normalMatrix, model.Inverse().Transposed());
    lit_.Set(uniforms_.color, material.color);
    lit_.Set(uniforms_.emission, material.emission.r, material.emission.g, material.emission.b);
    lit_.Set(uniforms_.unlit, material.unlit ? 1 : 0);
    lit_.Set(uniforms_.textured, material.texture ? 1 : 0);
    if (material.texture) {
        glBindTexture(GL_TEXTURE_2D, textures_.Get(material.texture.get()));
    }
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    }
    meshes_.Draw(renderer.GetMesh());
    if (material.doubleSided) {
        glEnable(GL_CULL_FACE);
    }
}

}  // namespace engine
