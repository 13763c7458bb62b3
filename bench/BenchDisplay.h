#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace bench {

struct Display {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

// The window's size: 1280×720 unless BENCH_WINDOW names another, as "1920x1080".
inline engine::PixelSize BenchWindowSize() {
    engine::PixelSize size{1280, 720};
    if (const char* asked = std::getenv("BENCH_WINDOW")) {
        int width = 0;
        int height = 0;
        if (std::sscanf(asked, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            size = {width, height};
        }
    }
    return size;
}

// One offscreen window and GL renderer for every benchmark of the run, as
// the game keeps its own: loops compared with each other share a context, and
// levels played one after another share the renderer's caches. `renderer` is
// empty where the machine has no offscreen OpenGL.
inline Display& SharedDisplay() {
    static Display display = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Display made;
        const engine::PixelSize size = BenchWindowSize();
        made.window =
            engine::Window::Create({.title = "bench", .width = size.width, .height = size.height, .vsync = false});
        if (made.window) {
            made.renderer = engine::CreateGlRenderer();
        }
        return made;
    }();
    return display;
}

}  // namespace bench
