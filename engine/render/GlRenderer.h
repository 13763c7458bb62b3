#pragma once

#include <memory>
#include <vector>

#include "engine/render/GlFrameTarget.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlMeshPass.h"
#include "engine/render/GlParticlePass.h"
#include "engine/render/GlSkyPass.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/GlUiPass.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// The OpenGL 3.3 / GLES 3.0 renderer. Per camera: clear as the camera says
// (a sky camera paints its gradient), opaque meshes batched and near to far,
// transparent meshes far to near, particles. Then the UI over everything, but
// for the cameras the UI shows through its scene windows, drawn in its midst.
class GlRenderer final : public Renderer {
public:
    static std::unique_ptr<GlRenderer> Create();

    void Render(Runtime& runtime, const UiDrawList* ui) override;
    std::string_view Name() const override { return "gl"; }

private:
    struct Scene {
        std::vector<MeshRenderer*> renderers;
        std::vector<const ParticleSystem*> particles;
        const Light* sun = nullptr;
    };

    GlRenderer(GlMeshPass meshPass, GlSkyPass sky, GlParticlePass particles, GlUiPass ui);
    static Scene Gather(const Runtime& runtime);
    // The depth and face settings the mesh passes draw with.
    static void BeginMeshes();
    // At a graphics level below full resolution the cameras draw into a smaller frame, stretched onto the window
    // before the interface goes over it; false when the frame is drawn at full size.
    bool BeginReducedFrame(int width, int height, const Camera* first);
    void EndReducedFrame(int width, int height);
    void DrawCamera(const Camera& camera, const Scene& scene, bool first);

    GlMeshPass meshPass_;
    GlSkyPass sky_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlFrameTarget reducedFrame_;
    int windowFramebuffer_ = 0;
    float frameScale_ = 1.0f;
    // No camera has drawn into the depth buffer since it was last cleared whole.
    bool depthClean_ = true;
};

}  // namespace engine
