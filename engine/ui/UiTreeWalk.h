#pragma once

#include <functional>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// What the canvas passes know about one active object of a canvas.
struct UiNode {
    GameObject* object = nullptr;
    // The first enabled graphic on the object, if any.
    Graphic* graphic = nullptr;
    Rect pixelRect;
    float pixelScale = 1.0f;
    // Canvas-group alpha and raycast blocking inherited down to here.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // The clip of the masks above (not the object's own mask).
    bool clipped = false;
    Rect clip;
};

// Walks a canvas's active objects depth-first in drawing order (parents
// before children, siblings in order), laying each out from its parent's
// rectangle as it goes, so one pass costs one placement per element.
class UiTreeWalk {
public:
    static void Walk(Canvas& canvas, const std::function<void(const UiNode&)>& visit);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
