/*
 * Hit-tests a pixel against the nodes that UiTreeWalk reports, so it uses the same rectangles and
 * clips as any other walk. Canvases are tried from the back of the active list, and the first with
 * a hit ends the search.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

UiHit UiRaycaster::Raycast(Canvas& canvas, Vector2 pixel) {
    UiHit hit;
    UiTreeWalk::Walk(canvas, [&](const UiNode& node) {
        Graphic* graphic = node.graphic;
        if (graphic == nullptr || !graphic->RaycastTarget() || !node.blocksRaycasts ||
            (node.clipped && !node.clip.Contains(pixel)) || !graphic->HitTest(pixel, node.pixelRect)) {
            return;
        }
        // No early exit: nodes arrive in drawing order, so a later match overwrites the one it
        // covers.
        hit = UiHit{node.object, graphic, &canvas};
    });
    return hit;
}

UiHit UiRaycaster::Raycast(Vector2 pixel) {
    const auto canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (UiHit hit = Raycast(**it, pixel)) {
            return hit;
        }
    }
    return {};
}

}  // namespace engine
