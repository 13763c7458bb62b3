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
    struct LitProgram {
        GlProgram program;
        int modelViewProjection = -1;
        int normalMatrix = -1;
        int color = -1;
        int emission = -1;
        int toLight = -1;
        int lightColor = -1;
        int ambient = -1;
        int unlit = -1;
        int doubleSided = -1;
    };
    // A mesh that survived culling, with its distance for sorting.
    struct DrawItem {
        float distance = 0.0f;
        const MeshRenderer* renderer = nullptr;
        Matrix4 model;
    };
    struct Scene {
        std::vector<MeshRenderer*> renderers;
        std::vector<const ParticleSystem*> particles;
        const Light* sun = nullptr;
    };

    GlRenderer(GlProgram plain, GlProgram textured, GlSkyPass sky, GlParticlePass particles, GlUiPass ui);
    static LitProgram Locate(GlProgram program);
    static Scene Gather(const Runtime& runtime);
    void DrawCamera(const Camera& camera, const Scene& scene, bool first);
    void SetCameraUniforms(const LitProgram& lit, const Light* sun) const;
    void DrawMeshes(const std::vector<DrawItem>& items, const Matrix4& viewProjection);
    void DrawMesh(const LitProgram& lit, const DrawItem& item, const Matrix4& viewProjection);

    // Texturing is a separate program rather than a branch: a software
    // rasteriser pays for a texture fetch even where a uniform skips it.
    LitProgram plain_;
    LitProgram textured_;
    GlSkyPass sky_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
};

}  // namespace engine
