/*
 * Rebuilds the UI draw list from nothing: the active canvases are taken back to front, and
 * graphics that could show something draw themselves with their node's rectangle, alpha and scale.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMeshWriter.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

void CanvasRenderer::BuildDrawList(UiDrawList& list) {
    list.Clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        AppendCanvas(*canvas, list);
    }
}

void CanvasRenderer::AppendCanvas(Canvas& canvas, UiDrawList& list) {
    UiMeshWriter writer(list);
    UiTreeWalk::Walk(canvas, [&](const UiNode& node) {
        if (node.graphic == nullptr || node.alpha <= 0.0f) {
            return;
        }
        if (node.clipped && (node.clip.width <= 0.0f || node.clip.height <= 0.0f)) {
            return;
        }
        // One writer serves the whole canvas, so unclipped nodes set the clip too rather than
        // inherit the last one.
        writer.SetClip(node.clipped, node.clip);
        node.graphic->Draw(writer, UiDrawContext{node.pixelRect, node.alpha, node.pixelScale});
    });
}

}  // namespace engine
