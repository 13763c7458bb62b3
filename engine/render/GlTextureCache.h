#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/Bitmap.h"

namespace engine {

// GPU copies of bitmaps, keyed by the bitmap's address. A bitmap is
// uploaded when first drawn and again when its revision changes; a texture
// not drawn for a while is released, since UI bitmaps come and go with
// panels and nobody tells the renderer when one is freed.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture for `bitmap`, or a 1×1 white one for nothing (plain colour).
    unsigned int Get(const Bitmap* bitmap);
    // Call once a frame: releases textures idle for too long.
    void EndFrame();

private:
    struct Entry {
        unsigned int texture = 0;
        std::uint32_t revision = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    unsigned int white_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<const Bitmap*, Entry> entries_;
};

}  // namespace engine
