#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/Bitmap.h"

namespace engine {

// What the current OpenGL context's window shows, read back after rendering
// and before Window::Swap. Nothing (and a log line) without a context.
std::optional<Bitmap> ReadFramebuffer();
// ReadFramebuffer saved as PNG.
bool SaveScreenshot(const std::filesystem::path& path);

}  // namespace engine
