#pragma once

#include <memory>

namespace engine {

struct Mesh;

// A coarser stand-in for a mesh, drawn while the mesh is small on screen.
// `error` is the furthest, in the mesh's own units, that its surface strays
// from the full mesh's.
struct MeshLod {
    std::shared_ptr<const Mesh> mesh;
    float error = 0.0f;
};

// The coarsest of `full` and its stand-ins whose error spans at most
// `tolerancePixels` when one unit of the mesh covers `pixelsPerUnit` pixels.
const std::shared_ptr<const Mesh>& PickLevelOfDetail(const std::shared_ptr<const Mesh>& full, float pixelsPerUnit,
                                                     float tolerancePixels);

}  // namespace engine
