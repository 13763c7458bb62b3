/*
 * Cuts a polygon into triangles by clipping ears: convex corners whose triangle holds no other
 * remaining point. Triangulate works on a list of indices, which it first puts in
 * counter-clockwise order by the sign of SignedArea, because its corner and containment tests rely
 * on that order.
 */
#include "engine/render/PolygonTriangulator.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    // Positive when b lies to the left of the line from o to a, zero when the three are in line.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // Points on an edge count as inside, so they block an ear too.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float PolygonTriangulator::SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Left undivided: a unit square gives 2.
    return area;
}

std::vector<std::uint32_t> PolygonTriangulator::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::uint32_t> triangles;
    if (polygon.size() < 3) {
        return triangles;
    }
    std::vector<std::uint32_t> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0u);
    if (SignedArea(polygon) < 0.0f) {
        std::reverse(remaining.begin(), remaining.end());
    }

    std::size_t sinceLastEar = 0;
    std::size_t i = 0;
    // A full pass without an ear ends the loop, so a bad outline can't hang it.
    while (remaining.size() > 3 && sinceLastEar < remaining.size()) {
        const std::size_t n = remaining.size();
        const std::uint32_t prev = remaining[(i + n - 1) % n];
        const std::uint32_t curr = remaining[i % n];
        const std::uint32_t next = remaining[(i + 1) % n];
        const Vector2& a = polygon[prev];
        const Vector2& b = polygon[curr];
        const Vector2& c = polygon[next];
        // Strictly positive, so reflex and straight corners are refused.
        bool ear = Cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const std::uint32_t other = remaining[k];
            if (other != prev && other != curr && other != next) {
                ear = !InsideTriangle(polygon[other], a, b, c);
            }
        }
        if (ear) {
            triangles.insert(triangles.end(), {prev, curr, next});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
            sinceLastEar = 0;
        } else {
            ++i;
            ++sinceLastEar;
        }
        // After a clip, i already points at the following corner; this wraps it if the last one
        // was removed.
        i %= remaining.size();
    }
    if (remaining.size() == 3) {
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    }
    return triangles;
}

}  // namespace engine
