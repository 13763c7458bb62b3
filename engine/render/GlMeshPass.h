#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GlLitProgram.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/MeshBatcher.h"

namespace engine {

class Light;

// Draws batches of meshes with the lit programs, one instanced call per
// batch. The instances' data for a list goes up in one streamed buffer.
class GlMeshPass {
public:
    static std::optional<GlMeshPass> Create();
    GlMeshPass(GlMeshPass&& other) noexcept;
    GlMeshPass& operator=(GlMeshPass&&) = delete;
    ~GlMeshPass();

    // Once per camera: the sun (none: ambient only) and the scene's ambient colour.
    void SetLighting(const Light* sun) const;
    // `batches` are runs of `draws`, as MeshBatcher made them.
    void Draw(const std::vector<MeshDraw>& draws, const std::vector<MeshBatch>& batches, const Matrix4& viewProjection,
              const Vector3& eye, GlMeshCache& meshes, GlTextureCache& textures);

private:
    // One instance as the lit programs read it.
    struct Instance {
        float modelViewProjection[16];
        float normalMatrix[9];
        float color[4];
        float emission[3];
        float rim[4];
        // One direction for the whole instance: rims go on small targets, across which the eye's direction
        // hardly turns.
        float toEye[3];
    };

    GlMeshPass(GlLitProgram plain, GlLitProgram textured);
    void Upload(const std::vector<MeshDraw>& draws, const Matrix4& viewProjection, const Vector3& eye);
    void PointInstances(int first) const;

    GlLitProgram plain_;
    GlLitProgram textured_;
    unsigned int instanceBuffer_ = 0;
    std::vector<Instance> instances_;
};

}  // namespace engine
