#include "engine/render/MeshLod.h"

#include "engine/render/Mesh.h"

namespace engine {

const std::shared_ptr<const Mesh>& PickLevelOfDetail(const std::shared_ptr<const Mesh>& full, float pixelsPerUnit,
                                                     float tolerancePixels) {
    const std::shared_ptr<const Mesh>* chosen = &full;
    // Stand-ins are listed finest first, so each one that passes is coarser than the last.
    for (const MeshLod& level : full->lods) {
        if (level.error * pixelsPerUnit > tolerancePixels) {
            break;
        }
        chosen = &level.mesh;
    }
    return *chosen;
}

}  // namespace engine
