#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a handler learns about the pointer that reached it. Positions are
// window pixels, origin lower-left.
struct PointerEventData {
    // The finger id; the mouse while a button is held is finger 0, the
    // mouse merely hovering is kHoverPointer.
    static constexpr int kHoverPointer = -1;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The object the ray hit when the pointer went down.
    GameObject* rawPointerPress = nullptr;
    bool dragging = false;
};

}  // namespace engine
