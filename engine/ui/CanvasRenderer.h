#pragma once

#include "engine/draw/UiDrawList.h"

namespace engine {

class Canvas;

// Turns the active canvases of the current runtime into the frame's UI draw
// list, back to front, clipped by masks and batched wherever neighbouring
// graphics share a texture. The renderer draws the list; this knows no GL.
class CanvasRenderer {
public:
    static void BuildDrawList(UiDrawList& list);
    static void AppendCanvas(Canvas& canvas, UiDrawList& list);
};

}  // namespace engine
