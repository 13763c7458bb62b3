#pragma once

#include <memory>
#include <vector>

#include "engine/render/GlMeshCache.h"
#include "engine/render/GlParticlePass.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSkyPass.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/GlUiPass.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// The OpenGL 3.3 / GLES 3.0 renderer. Per camera: clear as the camera says,
// sky, opaque meshes, transparent meshes back to front, particles. Then the UI.
class GlRenderer final : public Renderer {
public:
    static std::unique_ptr<GlRenderer> Create();

    void Render(Runtime& runtime, const UiDrawList* ui) override;
    std::string_view Name() const override { return "gl"; }

private:
    struct LitUniforms {
        int model = -1;
        int normalMatrix = -1;
        int viewProjection = -1;
        int color = -1;
        int emission = -1;
        int toLight = -1;
        int lightColor = -1;
        int ambient = -1;
        int unlit = -1;
        int textured = -1;
    };
    struct Scene {
        std::vector<MeshRenderer*> renderers;
        std::vector<const ParticleSystem*> particles;
        const Light* sun = nullptr;
    };

    GlRenderer(GlProgram lit, GlSkyPass sky, GlParticlePass particles, GlUiPass ui);
    static Scene Gather(const Runtime& runtime);
    void DrawCamera(const Camera& camera, const Scene& scene);
    void DrawMesh(const MeshRenderer& renderer);

    GlProgram lit_;
    LitUniforms uniforms_;
    GlSkyPass sky_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
};

}  // namespace engine
