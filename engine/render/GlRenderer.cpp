#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/draw/UiDrawList.h"
#include "engine/math/Angles.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiCover.h"
#include "engine/render/ViewFrustum.h"
#include "engine/render/WorldMatrix.h"

namespace engine {
namespace {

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

constexpr float kCloseUp = std::numeric_limits<float>::max();

// Depth is cleared together with the stencil that shares its buffer (nothing
// draws with stencil): clearing only the depth of a packed depth-stencil
// buffer has to keep the stencil bits, which a software rasteriser does pixel
// by pixel, while clearing both is a plain fill.
constexpr GLbitfield kDepthClear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

bool CoversScreen(const PixelBox& box) {
    return box.x <= 0 && box.y <= 0 && box.x + box.width >= Screen::Width() && box.y + box.height >= Screen::Height();
}

PixelBox Scaled(const PixelBox& box, float scale) {
    if (scale == 1.0f) {
        return box;
    }
    const auto at = [scale](int value) { return static_cast<int>(std::lround(static_cast<float>(value) * scale)); };
    return {at(box.x), at(box.y), at(box.x + box.width) - at(box.x), at(box.y + box.height) - at(box.y)};
}

// A sky over the whole screen paints every pixel, so colour needs no clearing.
bool SkyFillsScreen(const Camera& camera) {
    return camera.ClearFlags() == CameraClearFlags::Sky && CoversScreen(ToPixels(camera.PixelRect()));
}

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() { return GlRenderer::Create(); }

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        Log::Error("Renderer: no OpenGL context is current; create a window first");
        return nullptr;
    }
    std::optional<GlMeshPass> meshPass = GlMeshPass::Create();
    std::optional<GlSkyPass> sky = meshPass ? GlSkyPass::Create() : std::nullopt;
    std::optional<GlParticlePass> particles = sky ? GlParticlePass::Create() : std::nullopt;
    std::optional<GlUiPass> ui = particles ? GlUiPass::Create() : std::nullopt;
    if (!ui) {
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::move(*meshPass), std::move(*sky), std::move(*particles), std::move(*ui)));
}

GlRenderer::GlRenderer(GlMeshPass meshPass, GlSkyPass sky, GlParticlePass particles, GlUiPass ui)
    : meshPass_(std::move(meshPass)), sky_(std::move(sky)), particles_(std::move(particles)), ui_(std::move(ui)) {}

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
    const std::vector<Camera*> live = Camera::AllInDrawOrder(runtime);
    // A camera seen through a window of the interface draws there, not with the others under it. A window is
    // only followed to a camera that is live and drawing: the interface may still name one that is gone.
    std::vector<const Camera*> windowed;
    for (const UiSceneWindow& window : ui != nullptr ? ui->windows : std::vector<UiSceneWindow>{}) {
        if (std::find(live.begin(), live.end(), window.camera) != live.end()) {
            windowed.push_back(window.camera);
        }
    }
    std::vector<Camera*> cameras = live;
    std::erase_if(cameras, [&](const Camera* camera) {
        return std::find(windowed.begin(), windowed.end(), camera) != windowed.end();
    });
    // One whole-screen clear starts the frame: a clipped clear later would
    // cost a full pass. When the first camera's sky covers the screen every
    // pixel gets painted anyway, so only depth is cleared: a software
    // rasteriser pays for a colour clear pixel by pixel. Parts of the screen
    // no camera covers show black, never the last frame.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    if (!cameras.empty() && SkyFillsScreen(*cameras.front())) {
        glClear(kDepthClear);
    } else {
        Color background = Color::Black();
        if (!cameras.empty() && cameras.front()->ClearFlags() == CameraClearFlags::SolidColor) {
            background = cameras.front()->BackgroundColor();
        }
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    }
    BeginMeshes();

    depthClean_ = true;
    // Under a UI that covers the screen nothing else would show.
    const std::optional<int> cover = ui != nullptr ? FindUiCover(*ui, width, height) : std::nullopt;
    std::optional<Scene> scene;
    if (!cover) {
        scene = Gather(runtime);
        const bool reduced = !cameras.empty() && BeginReducedFrame(width, height, cameras.front());
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            DrawCamera(*cameras[i], *scene, i == 0);
        }
        if (reduced) {
            EndReducedFrame(width, height);
        }
    }
    if (ui != nullptr) {
        int drawn = cover.value_or(0);
        for (const UiSceneWindow& window : ui->windows) {
            if (window.vertex < drawn || std::find(windowed.begin(), windowed.end(), window.camera) == windowed.end()) {
                continue;
            }
            ui_.Draw(*ui, drawn, window.vertex, width, height, textures_);
            drawn = window.vertex;
            if (!scene) {
                scene = Gather(runtime);
            }
            BeginMeshes();
            // The interface wrote no depth, so what the cameras under it left there must go.
            depthClean_ = false;
            DrawCamera(*window.camera, *scene, false);
        }
        ui_.Draw(*ui, drawn, static_cast<int>(ui->vertices.size()), width, height, textures_);
    }
    meshes_.EndFrame();
    textures_.EndFrame();
    ui_.EndFrame();
}

void GlRenderer::BeginMeshes() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

bool GlRenderer::BeginReducedFrame(int width, int height, const Camera* first) {
    const float scale = GraphicsQuality::Profile().resolutionScale;
    if (scale >= 1.0f || width <= 0 || height <= 0) {
        return false;
    }
    const int reducedWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int reducedHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    if (!reducedFrame_.Bind(reducedWidth, reducedHeight)) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
        return false;
    }
    frameScale_ = scale;
    glViewport(0, 0, reducedWidth, reducedHeight);
    Color background = Color::Black();
    if (first->ClearFlags() == CameraClearFlags::SolidColor) {
        background = first->BackgroundColor();
    }
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void GlRenderer::EndReducedFrame(int width, int height) {
    reducedFrame_.BlitTo(static_cast<GLuint>(windowFramebuffer_), width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
    glViewport(0, 0, width, height);
    frameScale_ = 1.0f;
    // The window's own depth was cleared at the start and nothing has drawn into it since.
    depthClean_ = true;
}

void GlRenderer::DrawCamera(const Camera& camera, const Scene& scene, bool first) {
    const PixelBox full = ToPixels(camera.PixelRect());
    const PixelBox box = Scaled(full, frameScale_);
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    glViewport(box.x, box.y, box.width, box.height);
    // The first camera finds the frame just cleared: colour to its own
    // background where it has one. Depth needs clearing again only once some
    // camera has drawn into it: a sky camera that shows nothing else leaves
    // it untouched for the camera after it.
    const bool whole = CoversScreen(full);
    GLbitfield clear = 0;
    if (camera.ClearFlags() == CameraClearFlags::SolidColor && !(first && whole)) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        clear = GL_COLOR_BUFFER_BIT | (depthClean_ ? 0 : kDepthClear);
    } else if ((camera.ClearFlags() == CameraClearFlags::Sky || camera.ClearFlags() == CameraClearFlags::DepthOnly) &&
               !depthClean_) {
        // The sky paints its colour over the whole view before the meshes.
        clear = kDepthClear;
    }
    if (clear != 0) {
        if (!whole) {
            glScissor(box.x, box.y, box.width, box.height);
            glEnable(GL_SCISSOR_TEST);
        }
        glClear(clear);
        glDisable(GL_SCISSOR_TEST);
        depthClean_ = depthClean_ || (whole && (clear & GL_DEPTH_BUFFER_BIT) != 0);
    }

    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    meshPass_.SetLighting(scene.sun);

    const Vector3 eye = camera.GetTransform().Position();
    const ViewFrustum frustum(viewProjection);
    // How many pixels one unit spans one unit away, straight ahead.
    const float pixelsPerUnitAtOne =
        static_cast<float>(box.height) / (2.0f * std::tan(camera.FieldOfView() * 0.5f * kDegreesToRadians));
    const float tolerance = GraphicsQuality::Profile().detailTolerancePixels;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    for (const MeshRenderer* renderer : scene.renderers) {
        if (!camera.SeesLayer(renderer->Owner().Layer())) {
            continue;
        }
        const Matrix4 model = WorldMatrix(renderer->Owner());
        const BoundingSphere local = meshes_.Bounds(renderer->GetMesh());
        const Vector3 centre = model.MultiplyPoint3x4(local.centre);
        const float scale =
            std::max({model.MultiplyVector(Vector3::Right()).Length(), model.MultiplyVector(Vector3::Up()).Length(),
                      model.MultiplyVector(Vector3::Forward()).Length()});
        if (frustum.Intersects({centre, local.radius * scale})) {
            const float distance = Vector3::Distance(eye, centre);
            // Detail is judged at the nearest point of the bounds, so that a long
            // rail reaching past the camera stays fine at its near end; from
            // inside its bounds a mesh can fill the view and is drawn whole.
            const float nearest = distance - local.radius * scale;
            const float pixelsPerUnit = nearest > 0.0f ? pixelsPerUnitAtOne * scale / nearest : kCloseUp;
            const MeshDraw draw{renderer, model, distance,
                                PickLevelOfDetail(renderer->GetMesh(), pixelsPerUnit, tolerance)};
            (renderer->GetMaterial().transparent ? transparent : opaque).push_back(draw);
        }
    }
    if (camera.ClearFlags() == CameraClearFlags::Sky) {
        sky_.Draw(camera);
    }
    meshPass_.Draw(opaque, MeshBatcher::Opaque(opaque), viewProjection, eye, meshes_, textures_);
    depthClean_ = depthClean_ && opaque.empty();

    if (!transparent.empty()) {
        const std::vector<MeshBatch> batches = MeshBatcher::Transparent(transparent);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        meshPass_.Draw(transparent, batches, viewProjection, eye, meshes_, textures_);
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
        const Quaternion view = camera.ViewRotation();
        particles_.Draw(particles, viewProjection, view * Vector3::Right(), view * Vector3::Up(),
                        view * Vector3::Forward());
    }
}

}  // namespace engine
