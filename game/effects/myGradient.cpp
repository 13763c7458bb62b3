#include "game/effects/myGradient.h"

#include <algorithm>

namespace game {

void myGradient::ModifyMesh(std::span<engine::UiVertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    // "horizontal" names the bands the gradient makes: they lie flat, so the colour runs bottom to top.
    auto along = [this](const engine::UiVertex& vertex) { return horizontal ? vertex.y : vertex.x; };
    float low = along(vertices.front());
    float high = low;
    for (const engine::UiVertex& vertex : vertices) {
        low = std::min(low, along(vertex));
        high = std::max(high, along(vertex));
    }
    const float span = high - low;
    for (engine::UiVertex& vertex : vertices) {
        const float t = span > 0.0f ? std::clamp((along(vertex) - low) / span, 0.0f, 1.0f) : 0.0f;
        const engine::Color shade = engine::Color::Lerp(bottomColor, topColor, t);
        vertex.color = vertex.color * shade;
    }
}

}  // namespace game
