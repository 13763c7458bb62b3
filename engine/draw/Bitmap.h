#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// RGBA8 pixels in memory, rows from the top. Whatever paints pixels (the font
// atlas, the icon painter) fills one; the renderer uploads it as a texture
// and uploads it again whenever `revision` changes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t revision = 0;

    void Resize(int w, int h) {
        width = w;
        height = h;
        rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0);
        ++revision;
    }
    std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4u]; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4u]; }
};

}  // namespace engine
