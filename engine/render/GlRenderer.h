#pragma once

#include <memory>
#include <vector>

#include "engine/render/GlLitProgram.h"
#include "engine/render/GlMeshCache.h"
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

// The OpenGL 3.3 / GLES 3.0 renderer. Per camera: clear as the camera says,
// opaque meshes near to far, the sky into what they left empty, transparent
// meshes far to near, particles. Then the UI over everything.
class GlRenderer final : public Renderer {
public:
    static std::unique_ptr<GlRenderer> Create();

    void Render(Runtime& runtime, const UiDrawList* ui) override;
    std::string_view Name() const override { return "gl"; }

private:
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

    GlRenderer(GlLitProgram plain, GlLitProgram textured, GlSkyPass sky, GlParticlePass particles, GlUiPass ui);
    static Scene Gather(const Runtime& runtime);
    void DrawCamera(const Camera& camera, const Scene& scene, bool first);
    void DrawMeshes(const std::vector<DrawItem>& items, const Matrix4& viewProjection);
    void DrawMesh(const GlLitProgram& lit, const DrawItem& item, const Matrix4& viewProjection);

    GlLitProgram plain_;
    GlLitProgram textured_;
    GlSkyPass sky_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
};

}  // namespace engine
