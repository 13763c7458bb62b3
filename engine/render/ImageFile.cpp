// Both stb libraries are compiled here, privately, so no other part of the
// program can clash with a second copy of their functions.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "engine/render/ImageFile.h"

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// Writes bitmaps as PNG files and reads image files back into bitmaps through the stb libraries,
// with four bytes per pixel in both directions. Failures come back as false or an empty optional.
bool ImageFile::SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        Log::Error("Image " + path.string() + " not written: the picture is empty");
        return false;
    }
    std::error_code error;
    if (path.has_parent_path()) {
        // The error code keeps this from throwing. If the folder is still missing, the write below
        // fails and reports it.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    // The last argument is the length of a row in bytes; rows follow each other without padding.
    const int ok =
        stbi_write_png(path.string().c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4);
    if (ok == 0) {
        Log::Error("Image " + path.string() + " could not be written");
        return false;
    }
    return true;
}

std::optional<Bitmap> ImageFile::Load(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.Resize(width, height);
    // The size comes from the bitmap, so Resize must leave exactly width * height * 4 bytes. The
    // decoder's buffer is ours to free once copied.
    std::memcpy(bitmap.rgba.data(), pixels, bitmap.rgba.size());
    stbi_image_free(pixels);
    return bitmap;
}

}  // namespace engine
