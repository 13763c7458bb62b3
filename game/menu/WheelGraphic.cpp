#include "game/menu/WheelGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/UiMeshWriter.h"

namespace game {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Enough edges that the rim reads as round at full-screen sizes.
constexpr int kSegmentsPerSector = 12;
constexpr int kDiscSegments = 72;
constexpr float kSectorReach = 0.93f;
constexpr float kHubReach = 0.16f;
constexpr float kEdgeDegrees = 0.5f;

struct Centre {
    float x;
    float y;
};

// A point `reach` pixels from the centre, `clockwise` degrees round from straight up.
engine::UiVertex At(Centre c, float reach, float clockwise, engine::Color color) {
    return {c.x + reach * std::sin(clockwise * kDegrees), c.y + reach * std::cos(clockwise * kDegrees), 0.0f, 0.0f,
            color};
}

void Fan(engine::UiMeshWriter& out, Centre c, float reach, float from, float to, int segments, engine::Color color) {
    const engine::UiVertex middle{c.x, c.y, 0.0f, 0.0f, color};
    for (int i = 0; i < segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const float b = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(segments);
        out.AddTriangle(middle, At(c, reach, a, color), At(c, reach, b, color), nullptr);
    }
}

engine::Color Faded(engine::Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

}  // namespace

void WheelGraphic::Populate(engine::UiMeshWriter& out, const engine::UiDrawContext& context) {
    const float alpha = DrawColor(context).a;
    if (alpha <= 0.0f || sectorColors.empty()) {
        return;
    }
    const engine::Rect& r = context.pixelRect;
    const Centre c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The pointer stands over the rim, so the disc leaves it room at the top.
    const float radius = std::min(r.width, r.height) * 0.5f * 0.92f;
    Fan(out, c, radius, 0.0f, 360.0f, kDiscSegments, Faded(rimColor, alpha));
    const float width = 360.0f / static_cast<float>(sectorColors.size());
    for (std::size_t i = 0; i < sectorColors.size(); ++i) {
        const float from = angle_ + width * static_cast<float>(i);
        Fan(out, c, radius * kSectorReach, from, from + width, kSegmentsPerSector, Faded(sectorColors[i], alpha));
        // A thin rim-coloured spoke between two sectors, as wide at the hub as at the rim, so neighbours of like
        // colour still read apart.
        const engine::Color edge = Faded(rimColor, alpha);
        const float atRim = kEdgeDegrees;
        const float atHub = kEdgeDegrees * kSectorReach / kHubReach;
        const engine::UiVertex hubLeft = At(c, radius * kHubReach, from - atHub, edge);
        const engine::UiVertex hubRight = At(c, radius * kHubReach, from + atHub, edge);
        const engine::UiVertex rimLeft = At(c, radius * kSectorReach, from - atRim, edge);
        const engine::UiVertex rimRight = At(c, radius * kSectorReach, from + atRim, edge);
        out.AddTriangle(hubLeft, rimLeft, rimRight, nullptr);
        out.AddTriangle(hubLeft, rimRight, hubRight, nullptr);
    }
    Fan(out, c, radius * kHubReach * 1.15f, 0.0f, 360.0f, kDiscSegments / 2, Faded(rimColor, alpha));
    Fan(out, c, radius * kHubReach, 0.0f, 360.0f, kDiscSegments / 2, Faded(hubColor, alpha));
    // The pointer: a wedge over the top of the rim, its tip reaching into the sectors.
    const engine::Color pointer = Faded(pointerColor, alpha);
    const float top = c.y + std::min(r.width, r.height) * 0.5f;
    const float halfWidth = radius * 0.09f;
    const engine::UiVertex tip{c.x, c.y + radius * 0.8f, 0.0f, 0.0f, pointer};
    out.AddTriangle(tip, {c.x + halfWidth, top, 0.0f, 0.0f, pointer}, {c.x - halfWidth, top, 0.0f, 0.0f, pointer},
                    nullptr);
}

}  // namespace game
