/*
 * Builds shapes as functions that take a point and return its signed distance to the edge. The
 * basic shapes capture their measurements by value; the combining functions capture whole shapes
 * and call them, so a nested expression becomes a tree that is walked again for every point
 * sampled. No state changes between calls.
 */
#include "game/art/IconShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::icon {
namespace {

using engine::Vector2;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

IconShape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).Length() - radius; };
}

IconShape Ring(Vector2 centre, float radius, float halfWidth) {
    return [=](Vector2 p) { return std::abs((p - centre).Length() - radius) - halfWidth; };
}

IconShape Box(Vector2 centre, Vector2 halfSize, float cornerRadius) {
    return [=](Vector2 p) {
        // Measures from a box shrunk by the corner radius, then takes the radius off: with radius
        // 0.06, a point level with the centre and 0.1 beyond the right side has qx 0.16 and ends
        // at 0.1.
        const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
        const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
        const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    };
}

IconShape Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a;
        const Vector2 ba = b - a;
        // Clamping rounds the ends; a and b must differ, or this divides zero by zero.
        const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return (pa - ba * h).Length() - radius;
    };
}

IconShape Polygon(std::vector<Vector2> points) {
    return [v = std::move(points)](Vector2 p) {
        float distance = Dot(p - v[0], p - v[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const Vector2 e = v[j] - v[i];
            const Vector2 w = p - v[i];
            const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            distance = std::min(distance, Dot(b, b));
            const bool c1 = p.y >= v[i].y;
            const bool c2 = p.y < v[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // An edge that spans the point's height on one side of it flips the sign, so an odd
            // count means inside, for either winding.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(distance);
    };
}

IconShape Star(Vector2 centre, float outerRadius, float innerRadius) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at a quarter turn, so the first tip points up.
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    return Polygon(std::move(points));
}

IconShape Union(std::vector<IconShape> shapes) {
    return [all = std::move(shapes)](Vector2 p) {
        // An empty list leaves this value, so every point counts as outside.
        float d = 1e9f;
        for (const IconShape& shape : all) {
            d = std::min(d, shape(p));
        }
        return d;
    };
}

IconShape Subtract(IconShape from, IconShape cut) {
    // With from at -0.1 and cut at -0.03 the result is 0.03, outside.
    return [=](Vector2 p) { return std::max(from(p), -cut(p)); };
}

IconShape Intersect(IconShape a, IconShape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

IconShape Rotate(IconShape shape, Vector2 pivot, float radians) {
    // Turns the sampled point backwards, which turns the shape anticlockwise for positive angles
    // with y up.
    const float c = std::cos(-radians);
    const float s = std::sin(-radians);
    return [=](Vector2 p) {
        const Vector2 d = p - pivot;
        return shape({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
    };
}

IconShape Outline(IconShape shape, float halfWidth) {
    return [=](Vector2 p) { return std::abs(shape(p)) - halfWidth; };
}

IconShape Grow(IconShape shape, float by) {
    return [=](Vector2 p) { return shape(p) - by; };
}

}  // namespace game::icon
