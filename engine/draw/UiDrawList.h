#pragma once

#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// One vertex of the user interface, in window pixels with the origin at the
// lower-left corner; uv in 0..1 over the texture, v = 0 at the texture's top row.
struct UiVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    Color color;
};

// A run of triangles drawn with one texture (none: plain colour) and an
// optional clip rectangle in window pixels.
struct UiDrawCommand {
    const Bitmap* texture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
    bool clipped = false;
    Rect clip;
};

// Everything the canvas wants drawn this frame, back to front. The UI fills
// it; the renderer only draws it.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        commands.clear();
    }
};

}  // namespace engine
