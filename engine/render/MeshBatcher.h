#pragma once

#include <memory>
#include <vector>

#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

// A mesh that survived culling, placed in the world, with its distance from
// the eye and the level of detail it is drawn at: the renderer's own mesh or
// one of its coarser stand-ins.
struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    Matrix4 model;
    float distance = 0.0f;
    std::shared_ptr<const Mesh> mesh;
};

// A run of draws, next to each other in the list, that one instanced call draws.
struct MeshBatch {
    int first = 0;
    int count = 0;
};

// Orders the meshes a camera sees into as few draw calls as it can. A software
// rasteriser pays for every call, its state changes and its uniforms, far more
// than for the vertices, so draws of the same mesh with the same kind of
// material go together; colour and emission travel per instance.
class MeshBatcher {
public:
    // Whether two draws can share a call: the same mesh at the same level of
    // detail, the same texture and face, light and blend settings.
    static bool SameBatch(const MeshDraw& a, const MeshDraw& b);
    // Opaque draws: one batch per mesh and material kind, batches in the order
    // of their nearest member and near to far inside, so that most hidden
    // pixels still fail the depth test before they are shaded.
    static std::vector<MeshBatch> Opaque(std::vector<MeshDraw>& draws);
    // Blended draws stay strictly far to near; only neighbours in that order
    // that can share a call are joined.
    static std::vector<MeshBatch> Transparent(std::vector<MeshDraw>& draws);
};

}  // namespace engine
