#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/platform/Window.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowImpl.h"

namespace engine {
namespace {

// Mesa's own limit on rasteriser threads.
constexpr int kMostRasteriserThreads = 16;

// Mesa's software rasteriser starts one thread per CPU of the machine, even
// when the process may only run on a few of them (taskset, containers). Size
// it to the CPUs we actually have, three threads to each, unless someone
// chose a number already. The threads take tiles from one queue and wait for
// each other at the end of every frame; with only a thread per core a core
// idles whenever its thread waits for the slowest tile or the kernel queues
// two on one core, and spare threads keep every core at work (measured: a
// busy frame on two cores is about a tenth faster with six than with three).
void SizeSoftwareRasteriser() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (std::getenv("LP_NUM_THREADS") == nullptr && sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        const int threads = std::min(kMostRasteriserThreads, 3 * std::max(1, CPU_COUNT(&allowed)));
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    }
#endif
}

void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Makes the window and its context, or neither.
bool Open(Window::Impl& impl, const WindowOptions& options, bool gles) {
    RequestContext(gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
    if (impl.window == nullptr) {
        return false;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (impl.context == nullptr) {
        SDL_DestroyWindow(impl.window);
        impl.window = nullptr;
        return false;
    }
    impl.gles = gles;
    impl.fullscreen = options.fullscreen;
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no video available (") + SDL_GetError() + ")");
        return nullptr;
    }
    SizeSoftwareRasteriser();
    auto impl = std::make_unique<Impl>();
    const char* driver = SDL_GetCurrentVideoDriver();
    impl->driver = driver != nullptr ? driver : "unknown";
    impl->offscreen = impl->driver == "offscreen";
    const bool opened =
        options.gles ? Open(*impl, options, true) : Open(*impl, options, false) || Open(*impl, options, true);
    if (!opened) {
        Log::Error("Window: video driver " + impl->driver + " gives no OpenGL 3.3 or GLES 3.0 window (" +
                   SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Log::Info("Video driver: " + impl->driver);
    Log::Info(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Adaptive sync first, so a late frame tears instead of waiting a whole refresh.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) {
            SDL_GL_SetSwapInterval(1);
        }
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // The context brought in Mesa's software rasteriser and with it LLVM, a
    // library of about a hundred megabytes of code of which loading alone
    // maps a third; compiling shaders needs far less of it, and drawing none.
    ReleaseLoadedCode();
    OpenGamepads(*impl);
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    window->RefreshScreenSize();
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
    CloseGamepads(*impl_);
    if (impl_->frameFence != nullptr) {
        glDeleteSync(static_cast<GLsync>(impl_->frameFence));
    }
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() {
    // SDL skips the call while it believes its context is still current,
    // which it does whenever the other context was made current behind its back.
    SDL_GL_MakeCurrent(impl_->window, nullptr);
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
}

void Window::Swap() {
    SDL_GL_SwapWindow(impl_->window);
    // Presenting an offscreen surface shows nothing and so never waits for
    // the GPU, which would let frames pile up unfinished. Like a real swap
    // chain, allow one frame in flight: wait for the one before this.
    if (impl_->offscreen) {
        if (impl_->frameFence != nullptr) {
            auto* previous = static_cast<GLsync>(impl_->frameFence);
            glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(previous);
        }
        impl_->frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
}

bool Window::IsMinimised() const { return impl_->minimised; }

bool Window::TakeLostPicture() {
    const bool lost = impl_->lostPicture;
    impl_->lostPicture = false;
    return lost;
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        impl_->fullscreen = fullscreen;
        RefreshScreenSize();
    } else {
        Log::Warning(std::string("Window: fullscreen could not be changed (") + SDL_GetError() + ")");
    }
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(impl_->window, &size.width, &size.height);
    return size;
}

bool Window::IsGles() const { return impl_->gles; }

void Window::RefreshScreenSize() const {
    const PixelSize size = DrawableSize();
    Screen::SetSize(size.width, size.height);
}

}  // namespace engine
