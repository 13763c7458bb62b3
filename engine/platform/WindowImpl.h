#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/platform/Window.h"

struct SDL_Window;
union SDL_Event;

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
    // The game controllers opened, by SDL's instance id (the SDL_GameController handles).
    std::unordered_map<std::int32_t, void*> pads;
    bool padsAvailable = false;
};

// Feeds a game controller's event (attached, taken away, a button, a stick or trigger) to the game's pad
// state; false for any other event.
bool FeedGamepadEvent(Window::Impl& impl, const SDL_Event& event);
// Opens the controller subsystem, whose attach events then report every pad already plugged in.
void OpenGamepads(Window::Impl& impl);
void CloseGamepads(Window::Impl& impl);

}  // namespace engine
