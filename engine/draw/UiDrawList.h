#pragma once

#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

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

// A camera whose picture sits between two layers of the interface: what the
// list draws before `vertex` lies under it, the rest over it.
struct UiSceneWindow {
    const Camera* camera = nullptr;
    int vertex = 0;
};

// Everything the canvas wants drawn this frame, back to front. The UI fills
// it; the renderer only draws it.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiDrawCommand> commands;
    // In the order they were placed, so by ascending vertex.
    std::vector<UiSceneWindow> windows;

    void Clear() {
        vertices.clear();
        commands.clear();
        windows.clear();
    }
};

}  // namespace engine
