/*
 * Copies the window's framebuffer into a bitmap and saves it as a PNG. SaveScreenshot takes its
 * pixels from ReadFramebuffer and returns false if either the read or the write fails. Both need
 * the OpenGL context to be current on the calling thread.
 */
#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/render/Screenshot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {

std::optional<Bitmap> ReadFramebuffer() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (SDL_GL_GetCurrentContext() == nullptr || window == nullptr) {
        Log::Error("Screenshot: nothing is being drawn (no OpenGL window)");
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    // The size in pixels, which on high-DPI displays can exceed the window's size.
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot: the window has no drawable area");
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.Resize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows must be packed without padding: at width 3 a row is 12 bytes, which an alignment of 8
    // would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // OpenGL reads bottom row first; bitmaps keep the top row first.
    const auto rowBytes = static_cast<std::size_t>(width) * 4u;
    // Stops halfway, or the rows would be swapped back; with 5 rows the middle one stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                         bitmap.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                         bitmap.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes));
    }
    ++bitmap.revision;
    return bitmap;
}

bool SaveScreenshot(const std::filesystem::path& path) {
    const std::optional<Bitmap> frame = ReadFramebuffer();
    if (!frame || !ImageFile::SavePng(*frame, path)) {
        return false;
    }
    Log::Info("Screenshot saved to " + path.string());
    return true;
}

}  // namespace engine
