#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Ear clipping for simple polygons (no holes, no self-crossings). Outlines
// here are a few dozen points, so the quadratic cost does not matter.
class PolygonTriangulator {
public:
    // Twice the signed area: positive when the points run counter-clockwise.
    static float SignedArea(const std::vector<Vector2>& polygon);
    // Index triples into `polygon`, each counter-clockwise. Fewer than
    // polygon.size() - 2 triangles only if the outline is not simple.
    static std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon);
};

}  // namespace engine
