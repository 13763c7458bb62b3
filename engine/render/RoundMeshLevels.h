#pragma once

#include <functional>

#include "engine/render/Mesh.h"

namespace engine {

// How a round mesh is made at any fineness: `build(segments, rings)` spins
// it with `segments` around its axis and, for shapes with curved ends,
// `rings` along each curve. The rings together turn through `ringArc`
// radians (half a turn for a sphere). Shapes without rings leave them at 0.
struct RoundMeshRecipe {
    std::function<Mesh(int segments, int rings)> build;
    int segments = 16;
    float radius = 0.0f;
    int rings = 0;
    float ringArc = 0.0f;
    int fewestRings = 1;
};

// The mesh at the recipe's fineness, with stand-ins made by the same recipe
// at three quarters, a half and a quarter of its segments and rings, for as
// long as six segments are left. Round props are small on screen most of the
// time, and a software rasteriser pays for every triangle.
Mesh BuildRoundMesh(const RoundMeshRecipe& recipe);

}  // namespace engine
