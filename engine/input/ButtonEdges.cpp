#include "engine/input/ButtonEdges.h"

namespace engine {

void ButtonEdges::Age() {
    down = up = false;
    if (releasePending) {
        releasePending = false;
        held = false;
        up = true;
    }
}

void ButtonEdges::Feed(bool pressed) {
    if (pressed && releasePending) {
        releasePending = false;  // pressed again before the frame was read: still one press
        return;
    }
    if (pressed == held) {
        return;  // key repeat
    }
    if (!pressed && down) {
        releasePending = true;
        return;
    }
    held = pressed;
    (pressed ? down : up) = true;
}

}  // namespace engine
