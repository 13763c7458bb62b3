#include "engine/render/UiCover.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// UI positions are whole or half pixels; anything closer than this is the same point.
constexpr float kSamePoint = 0.01f;
constexpr float kOpaque = 0.999f;

// The screen's corners in order around it, so opposite corners are two apart.
std::array<Vector2, 4> Corners(int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {Vector2{0.0f, 0.0f}, Vector2{w, 0.0f}, Vector2{w, h}, Vector2{0.0f, h}};
}

// Which corner a vertex sits on, or -1.
int CornerOf(const UiVertex& vertex, const std::array<Vector2, 4>& corners) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(vertex.x - corners[i].x) < kSamePoint && std::abs(vertex.y - corners[i].y) < kSamePoint) {
            return i;
        }
    }
    return -1;
}

// The corner a triangle on three distinct screen corners leaves out, or -1.
int MissingCorner(const UiVertex* triangle, const std::array<Vector2, 4>& corners) {
    int used = 0;
    for (int k = 0; k < 3; ++k) {
        const int corner = CornerOf(triangle[k], corners);
        if (corner < 0 || (used & (1 << corner)) != 0) {
            return -1;
        }
        used |= 1 << corner;
    }
    for (int i = 0; i < 4; ++i) {
        if ((used & (1 << i)) == 0) {
            return i;
        }
    }
    return -1;
}

// Two triangles on screen corners fill the screen when each leaves out a
// corner the other keeps, on opposite sides of their shared diagonal.
bool FillsScreen(const UiVertex* first, const std::array<Vector2, 4>& corners) {
    const int a = MissingCorner(first, corners);
    const int b = MissingCorner(first + 3, corners);
    return a >= 0 && b >= 0 && (a + 2) % 4 == b;
}

// Whether every vertex is opaque and samples the same opaque spot of the
// texture, as plain-colour quads do (no texture draws plain white). Pictures
// can have holes, so a quad that spreads over one is never taken for a cover.
bool PlainAndOpaque(const UiVertex* quad, const Bitmap* texture) {
    for (int k = 0; k < 6; ++k) {
        if (quad[k].color.a < kOpaque || quad[k].u != quad[0].u || quad[k].v != quad[0].v) {
            return false;
        }
    }
    if (texture == nullptr) {
        return true;
    }
    if (texture->width <= 0 || texture->height <= 0 ||
        texture->rgba.size() < static_cast<std::size_t>(texture->width) * texture->height * 4u) {
        return false;
    }
    // Filtering blends the four texels around the spot.
    const float x = quad[0].u * static_cast<float>(texture->width) - 0.5f;
    const float y = quad[0].v * static_cast<float>(texture->height) - 0.5f;
    for (const float dy : {0.0f, 1.0f}) {
        for (const float dx : {0.0f, 1.0f}) {
            const int column = std::clamp(static_cast<int>(std::floor(x + dx)), 0, texture->width - 1);
            const int row = std::clamp(static_cast<int>(std::floor(y + dy)), 0, texture->height - 1);
            if (texture->Pixel(column, row)[3] != 255) {
                return false;
            }
        }
    }
    return true;
}

bool CoversScreen(const Rect& clip, int width, int height) {
    return clip.x <= 0.0f && clip.y <= 0.0f && clip.XMax() >= static_cast<float>(width) &&
           clip.YMax() >= static_cast<float>(height);
}

}  // namespace

std::optional<int> FindUiCover(const UiDrawList& list, int screenWidth, int screenHeight) {
    const std::array<Vector2, 4> corners = Corners(screenWidth, screenHeight);
    const auto total = static_cast<int>(list.vertices.size());
    std::optional<int> cover;
    for (const UiDrawCommand& command : list.commands) {
        if (command.clipped && !CoversScreen(command.clip, screenWidth, screenHeight)) {
            continue;
        }
        const int first = std::clamp(command.firstVertex, 0, total);
        const int end = std::clamp(command.firstVertex + command.vertexCount, first, total);
        for (int v = first; v + 6 <= end; v += 3) {
            const UiVertex* quad = &list.vertices[static_cast<std::size_t>(v)];
            if (FillsScreen(quad, corners) && PlainAndOpaque(quad, command.texture)) {
                cover = v;
            }
        }
    }
    return cover;
}

}  // namespace engine
