#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/platform/Window.h"

struct SDL_Window;

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string driver;
    bool gles = false;
    bool offscreen = false;
    // The fence after the last frame presented offscreen.
    void* frameFence = nullptr;
    bool quit = false;
    bool minimised = false;
    // The window system dropped what was shown (uncovered, resized): the next frame must be drawn.
    bool lostPicture = true;
    bool fullscreen = false;
    // SDL finger ids are large and arbitrary; the game wants small ones
    // that stay put while the finger is down.
    std::unordered_map<std::int64_t, int> fingers;
};

}  // namespace engine
