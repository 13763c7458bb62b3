#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

// Finds the front-most graphic under a window pixel: canvases from the
// highest sort order down, and within a canvas the last drawn graphic wins.
// Only enabled graphics that are raycast targets count, outside any group
// that lets rays through and inside every clip above them.
class UiRaycaster {
public:
    static UiHit Raycast(Vector2 pixel);
    static UiHit Raycast(Canvas& canvas, Vector2 pixel);
};

}  // namespace engine
