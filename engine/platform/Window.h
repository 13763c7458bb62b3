#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct WindowOptions {
    std::string title = "Sharpshot";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    // Off for benchmarks, which want every frame the machine can make.
    bool vsync = true;
    // Skip desktop GL and ask for GLES 3.0 at once, as a phone would: lets
    // the mobile rendering path be tried on a desktop.
    bool gles = false;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The game's window with its OpenGL context (3.3 core, or GLES 3.0 where
// core is unavailable), the source of input events and the size of the
// screen. Works with SDL's offscreen driver, which gives real GL without a
// display. F11 toggles fullscreen.
class Window {
public:
    // The window, or nullptr after one log line when there is no video (or no GL).
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts the input frame and feeds it this frame's events. False once
    // the user has asked to quit.
    bool PollEvents();
    void Swap();
    // Makes this window's context current again after another library drew
    // with a context of its own in this thread (a benchmark racing ours).
    void MakeCurrent();

    bool IsMinimised() const;
    // Whether the picture on screen was lost since the last call, so the
    // next frame must be drawn even if it shows the same.
    bool TakeLostPicture();
    void SetFullscreen(bool fullscreen);
    PixelSize DrawableSize() const;
    // True when the context is GLES rather than desktop GL.
    bool IsGles() const;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    void RefreshScreenSize() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
