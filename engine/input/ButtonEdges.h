#pragma once

namespace engine {

// A key or pad button as the game reads it in one frame. One pressed and released before the game reads the
// frame still counts as a press: it reads held and down for that frame and is let go on the next, so code that
// polls "held" (fire) sees the tap once.
struct ButtonEdges {
    bool held = false;
    bool down = false;
    bool up = false;
    bool releasePending = false;

    // Moves on to the next frame: the edges clear and a pending release happens.
    void Age();
    // What the platform reports; a repeat of the state it already has changes nothing.
    void Feed(bool pressed);
};

}  // namespace engine
