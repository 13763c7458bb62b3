#include "engine/render/RoundMeshLevels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace engine {
namespace {

constexpr int kFewestSegments = 6;

// How far the middle of a chord spanning `angle` of a circle sits from the
// circle's centre, as a share of the radius.
float ChordDepth(float angle) { return std::cos(angle * 0.5f); }

// How much further in a coarser polygon's chords cut than the full mesh's,
// where the full mesh has `fine` sides over `arc` and the stand-in `coarse`.
float ExtraDepth(float arc, int fine, int coarse) {
    return ChordDepth(arc / static_cast<float>(fine)) - ChordDepth(arc / static_cast<float>(coarse));
}

}  // namespace

Mesh BuildRoundMesh(const RoundMeshRecipe& recipe) {
    Mesh mesh = recipe.build(recipe.segments, recipe.rings);
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    for (const int quarters : {3, 2, 1}) {
        const int segments = recipe.segments * quarters / 4;
        if (segments < kFewestSegments) {
            break;
        }
        const int rings = recipe.rings > 0 ? std::max(recipe.fewestRings, recipe.rings * quarters / 4) : 0;
        // A point of a coarse face can be short of the full surface both
        // around the axis and along the curve, so the two add up.
        float error = ExtraDepth(kTurn, recipe.segments, segments);
        if (rings > 0) {
            error += ExtraDepth(recipe.ringArc, recipe.rings, rings);
        }
        mesh.lods.push_back({std::make_shared<const Mesh>(recipe.build(segments, rings)), error * recipe.radius});
    }
    return mesh;
}

}  // namespace engine
