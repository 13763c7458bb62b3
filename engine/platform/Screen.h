#pragma once

namespace engine {

// The size of what is drawn on, in pixels. The window keeps it up to date;
// headless runs keep the 1920×1080 reference size so screen-space game code
// (aiming, UI scaling) behaves as it does in a window of that size.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
