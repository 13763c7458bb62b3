#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/Bitmap.h"

namespace engine {

// PNG files to and from bitmaps (rows from the top, RGBA8).
class ImageFile {
public:
    // Creates missing parent folders; false, after a log line, when the file cannot be written.
    static bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path);
    // Any format the decoder knows (PNG, JPEG, BMP…), converted to RGBA8.
    static std::optional<Bitmap> Load(const std::filesystem::path& path);
};

}  // namespace engine
