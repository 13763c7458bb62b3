#pragma once

#include <cstdlib>
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace bench {

struct Display {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

// One offscreen 1280×720 window and GL renderer for every benchmark of the
// run, as the game keeps its own: loops compared with each other share a
// context, and levels played one after another share the renderer's caches.
// `renderer` is empty where the machine has no offscreen OpenGL.
inline Display& SharedDisplay() {
    static Display display = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Display made;
        made.window = engine::Window::Create({.title = "bench", .width = 1280, .height = 720, .vsync = false});
        if (made.window) {
            made.renderer = engine::CreateGlRenderer();
        }
        return made;
    }();
    return display;
}

}  // namespace bench
