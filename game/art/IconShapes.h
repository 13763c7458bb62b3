#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"

namespace game {

// A shape as a signed distance: negative inside, positive outside, in the
// units of the icon cell (0..1 across, y up). Distances make antialiased
// edges, outlines and insets one line each.
using IconShape = std::function<float(engine::Vector2)>;

namespace icon {

IconShape Circle(engine::Vector2 centre, float radius);
IconShape Ring(engine::Vector2 centre, float radius, float halfWidth);
IconShape Box(engine::Vector2 centre, engine::Vector2 halfSize, float cornerRadius = 0.0f);
IconShape Capsule(engine::Vector2 a, engine::Vector2 b, float radius);
IconShape Polygon(std::vector<engine::Vector2> points);
IconShape Star(engine::Vector2 centre, float outerRadius, float innerRadius);

IconShape Union(std::vector<IconShape> shapes);
IconShape Subtract(IconShape from, IconShape cut);
IconShape Intersect(IconShape a, IconShape b);
IconShape Rotate(IconShape shape, engine::Vector2 pivot, float radians);
// The band of half-width `halfWidth` along the shape's edge.
IconShape Outline(IconShape shape, float halfWidth);
// Grows (positive) or shrinks (negative) the shape.
IconShape Grow(IconShape shape, float by);

}  // namespace icon
}  // namespace game
